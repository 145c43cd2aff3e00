// Who is asking: the instance whose handler (or preset) runs now, so a lookup that fails can name
// the object that asked for the missing asset.
#pragma once

#include <string>
#include <string_view>

namespace rt {

class Instance;

namespace detail {

/// The instance whose handler runs now (innermost), or null outside any handler.
const Instance* asking_instance();

/// Marks `i` as the asker for the scope; handlers nest (a create inside a step), so the previous
/// asker comes back at the end.
class Asking {
 public:
  explicit Asking(const Instance* i);
  ~Asking();
  Asking(const Asking&) = delete;
  Asking& operator=(const Asking&) = delete;

 private:
  const Instance* previous_;
};

/// Logs once (until the log is cleared) that the `kind` asset `name` is in no manifest, naming
/// the asker: "sprite \"sX\" is not in the manifest (asked by oY in lvZ)". Empty names are no
/// lookup and say nothing.
void warn_missing_asset(std::string_view kind, std::string_view name);

}  // namespace detail
}  // namespace rt
