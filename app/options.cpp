/*
 * Turns the argument list into an Options value, or into a one-line reason for refusing it. A
 * single left-to-right pass matches arguments by name and reads their values through small lambdas
 * that share the index and the error string, so a value is consumed as it is read. Rules that
 * involve two options wait until the pass is over, because the order on the command line must not
 * matter to them. Oddities the run can survive become warnings instead of errors.
 */
#include "app/options.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>

namespace app {
namespace {

// Accepts text only if the whole of it is one number within lo to hi, both ends included. "12x"
// fails because from_chars stops at the x, short of the end; a leading blank or plus sign fails
// too, and a number too big for T comes back as an error code. The caller's out changes only on
// success.
template <class T>
bool parse_integer(std::string_view text, T lo, T hi, T& out) {
  T v{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

std::string usage_text() {
  // Adjacent literals join into one string, so each printed line needs its own \n. The default
  // scale is typed in by hand here and has to follow Options::scale.
  return "usage: game [options]\n"
         "  --headless               run without a window (needs --frames)\n"
         "  --frames N               quit after N frames\n"
         "  --script FILE            feed input events from FILE (one per line: <frame> key\n"
         "                           <name> down|up, <frame> mouse <x> <y>, <frame> button\n"
         "                           <1-3> down|up, <frame> touch <x> <y> down|up [finger],\n"
         "                           <frame> pad <button|axis> <value>)\n"
         "  --screenshot FILE        write the last frame as a PNG at exit\n"
         "  --screenshot-every K DIR write DIR/frame_NNNNNN.png every K frames\n"
         "  --frame-hashes FILE      write each frame's number and a hash of its picture to FILE\n"
         "  --dump-state FILE        write the runtime's state as JSON at exit\n"
         "  --save-dir DIR           keep the save files in DIR\n"
         "  --seed N                 seed the random generator (runs repeat exactly)\n"
         "  --log FILE               write the debug log to FILE\n"
         "  --verbose                write the debug log to stderr too\n"
         "  --room NAME              start in the room NAME\n"
         "  --room-file FILE         load a Tiled map (.tmj) as an extra room and start in it\n"
         "  --assets DIR             search DIR for assets before the game's own\n"
         "  --scale N                window scale (the picture is 320x180; default 4)\n"
         "  --labels                 write each placeholder sprite's name on it\n"
         "  --help                   show this text\n";
}

// The first bad argument ends the parse. An option given twice keeps its later value, while
// warnings add up.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
  Options o;
  size_t i = 0;
  // The value after an option, or an error naming the option that lacks it.
  auto value = [&](const std::string& opt, std::string& out) {
    if (i + 1 >= args.size()) {
      error = opt + " needs a value";
      return false;
    }
    // Steps the shared index onto the value, so the loop's own increment then lands on the next
    // option: for "--frames 60 --labels", i goes from 0 to 1 here and to 2 in the loop.
    out = args[++i];
    return true;
  };
  // A path option: an empty name is refused (it would quietly mean "none": the real save folder,
  // no asset folder), and a relative one is taken from the working directory now, whatever the
  // game or a wrapper script does with the working directory later.
  auto path = [&](const std::string& opt, std::filesystem::path& out) {
    std::string v;
    if (!value(opt, v)) return false;
    if (v.empty()) {
      error = opt + " needs a path, not an empty name";
      return false;
    }
    std::error_code ec;
    // This does not need the path to exist, so files the run has yet to write resolve as well.
    out = std::filesystem::absolute(v, ec);
    if (ec) {
      error = opt + ": cannot resolve '" + v + "' against the working directory: " + ec.message();
      return false;
    }
    return true;
  };
  auto number = [&](const std::string& opt, long lo, long hi, long& out) {
    std::string v;
    if (!value(opt, v)) return false;
    if (!parse_integer<long>(v, lo, hi, out)) {
      error = opt + " needs a whole number from " + std::to_string(lo) + " to " +
              std::to_string(hi) + ", not '" + v + "'";
      return false;
    }
    return true;
  };

  // The width of long depends on the platform, so the upper bound is taken from the type.
  constexpr long kMaxLong = std::numeric_limits<long>::max();
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      // The minimum of 1 keeps a given count apart from the default of -1, which the headless
      // check below reads as "not given".
      if (!number(a, 1, kMaxLong, o.frames)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!path(a, o.screenshot)) return std::nullopt;
    } else if (a == "--screenshot-every") {
      if (!number(a, 1, kMaxLong, o.screenshot_every)) return std::nullopt;
      // This option takes two values, the count first and then the folder, so the index moves on
      // twice.
      if (!path(a, o.screenshot_dir)) return std::nullopt;
    } else if (a == "--frame-hashes") {
      if (!path(a, o.frame_hashes)) return std::nullopt;
    } else if (a == "--save-dir") {
      if (!path(a, o.save_dir)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(a, v)) return std::nullopt;
      // Parsed directly instead of through number(), whose long cannot hold the upper half of the
      // 64-bit range. A minus sign is refused because the type is unsigned.
      std::uint64_t seed = 0;
      if (!parse_integer<std::uint64_t>(v, 0, std::numeric_limits<std::uint64_t>::max(), seed)) {
        error = "--seed needs a non-negative whole number, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--log") {
      if (!path(a, o.log_file)) return std::nullopt;
    } else if (a == "--script") {
      if (!path(a, o.script)) return std::nullopt;
    } else if (a == "--dump-state") {
      if (!path(a, o.dump_state)) return std::nullopt;
    } else if (a == "--room") {
      if (!value(a, v)) return std::nullopt;
      o.room = v;
      if (v.empty()) o.warnings.push_back("--room names no room; starting in the first room");
    } else if (a == "--room-file") {
      if (!path(a, o.room_file)) return std::nullopt;
    } else if (a == "--assets") {
      if (!path(a, o.assets)) return std::nullopt;
      std::error_code ec;
      // The error code overload reports a failed lookup as false instead of throwing, so a missing
      // folder ends in the warning.
      if (!std::filesystem::is_directory(o.assets, ec))
        o.warnings.push_back("--assets: no folder " + o.assets.string() +
                             "; using the game's own assets only");
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--labels") {
      o.labels = true;
    } else if (a == "--scale") {
      long s = 0;
      if (!number(a, 1, 16, s)) return std::nullopt;
      o.scale = static_cast<int>(s);
      // Recorded apart from the value, since "--scale 4" equals the default and could not be told
      // from no option at all.
      o.scale_given = true;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }

  // Returned ahead of the checks below, so "--headless --help" shows the help instead of asking
  // for a frame count. An unknown option beside --help still fails, as the loop has already
  // refused it.
  if (o.help) return o;
  // A headless run has no window to close, so without a frame count it would never end.
  if (o.headless && o.frames < 0) {
    error = "--headless needs --frames N (a headless run has no window to close)";
    return std::nullopt;
  }
  if (!o.room.empty() && !o.room_file.empty()) {
    error = "--room and --room-file both name the first room; give one of them";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
