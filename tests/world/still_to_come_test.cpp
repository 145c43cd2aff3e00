// The registry of what is still to come: no entry waits on a class that exists (its step would be
// skipped for nothing), an empty slot logs once and answers "absent", a filled one is asked.
#include <gtest/gtest.h>

#include <string>

#include "runtime/log.h"
#include "runtime/object.h"
#include "world/shared/still_to_come.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

TEST(StepsToCome, NoEntryWaitsOnAClassThatIsBuilt) {
  ASSERT_FALSE(later::Entries().empty());
  std::string list;
  for (const later::Entry& e : later::Entries()) {
    ASSERT_FALSE(e.cls.empty());
    EXPECT_EQ(rt::object_find(e.cls), nullptr)
        << e.cls << " is built: call it at its step and take its entry out of the registry";
    list += "\n  " + std::string(e.cls) + ": " + std::string(e.what);
  }
  std::cout << "steps still to come (" << later::Entries().size() << "):" << list << "\n";
}

TEST(StepsToCome, EverySlotNamesAClassTheRegistryLists) {
  const StepsToComeSet& s = StepsToCome();
  for (const char* cls : {s.sprayStarted.waitsFor(),
                          s.basementCellOpens.waitsFor()})
    EXPECT_TRUE(later::Awaited(cls)) << cls;
  EXPECT_FALSE(later::Awaited("oShine"));
}

TEST_F(WorldTest, AnEmptySlotIsLoggedOnceAndAnswersAbsent) {
  start_in({"lvTest"});
  rt::log_clear();
  EXPECT_FALSE(StepsToCome().sprayStarted());
  EXPECT_FALSE(StepsToCome().sprayStarted());
  int lines = 0;
  for (const std::string& l : rt::log_lines())
    if (l.find("oSpray: not built yet") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  StepsToCome().sprayStarted.fill = [] { return true; };
  EXPECT_TRUE(StepsToCome().sprayStarted());
}

}  // namespace
}  // namespace worldtest
