// The registry of what is still to come: no entry waits on a class that exists (its step would be
// skipped for nothing), an empty slot logs once and answers "absent", a filled one is asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/log.h"
#include "runtime/object.h"
#include "world/shared/still_to_come.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

// The entries of a list whose class the game has built.
std::vector<std::string> BuiltEntries(const std::vector<later::Entry>& entries) {
  std::vector<std::string> built;
  for (const later::Entry& e : entries)
    if (e.cls.empty() || rt::object_find(e.cls)) built.emplace_back(e.cls);
  return built;
}

TEST(StepsToCome, NoEntryWaitsOnAClassThatIsBuilt) {
  std::string list;
  for (const later::Entry& e : later::Entries())
    list += "\n  " + std::string(e.cls) + ": " + std::string(e.what);
  for (const std::string& cls : BuiltEntries(later::Entries()))
    ADD_FAILURE() << cls << " is built: call it at its step and take its entry out of the registry";
  std::cout << "steps still to come (" << later::Entries().size() << "):" << list << "\n";
  // The classes last taken off are the game's, reached by their type, and nothing waits on them.
  for (const char* cls : {"oTextCabinDazoro", "oDazoroTalk", "oDustPunch"}) {
    EXPECT_NE(rt::object_find(cls), nullptr) << cls;
    EXPECT_FALSE(later::Awaited(cls)) << cls;
  }
  // The check catches an entry whose class exists, and passes one that is still to come.
  const std::vector<later::Entry> stale{{"oCamera", "a step"}, {"oNotBuiltAnywhere", "another"}};
  EXPECT_EQ(BuiltEntries(stale), std::vector<std::string>{"oCamera"});
}

TEST(StepsToCome, EverySlotNamesAClassTheRegistryLists) {
  std::vector<const char*> classes;
#define SLOT_CLASS(slot, cls, ...) classes.push_back(cls);
  STEPS_TO_COME(SLOT_CLASS)
#undef SLOT_CLASS
  for (const char* cls : classes)
    EXPECT_TRUE(later::Awaited(cls)) << cls;
  EXPECT_FALSE(later::Awaited("oShine"));
}

TEST_F(WorldTest, AnEmptySlotIsLoggedOnceAndAnswersAbsent) {
  start_in({"lvTest"});
  rt::log_clear();
  // A slot of its own, so the check outlives the registry's entries as their classes come.
  later::Waiting<bool()> seen{"oNotBuiltAnywhere", "a step of this test"};
  EXPECT_FALSE(seen());
  EXPECT_FALSE(seen());
  int lines = 0;
  for (const std::string& l : rt::log_lines())
    if (l.find("oNotBuiltAnywhere: not built yet") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  seen.fill = [] { return true; };
  EXPECT_TRUE(seen());
}

}  // namespace
}  // namespace worldtest
