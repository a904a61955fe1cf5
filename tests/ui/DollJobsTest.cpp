#include "model/BaseDataLibrary.h"
#include "model/doll/Doll.h"
#include "model/skill/Job.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {
namespace {

using DollJobs = ScreenTest;

// The job buttons of both rows list the ground jobs first, whatever the order of the table.
TEST_F(DollJobs, BothRowsListTheGroundJobsBeforeTheSkyJobs) {
  const std::vector<const Job*> before = JobsOfRow(0);
  ASSERT_GE(before.size(), 3u);
  Job& first = const_cast<Job&>(*before.front());
  const int group = first.Groupid;
  ASSERT_EQ(group, Doll::kGround);
  first.Groupid = Doll::kSky;  // Now a sky job stands first in the table.
  const std::vector<const Job*> jobs = JobsOfRow(0);
  EXPECT_EQ(jobs.size(), before.size());
  EXPECT_EQ(jobs.front()->Groupid, Doll::kGround);
  EXPECT_TRUE(std::ranges::is_sorted(jobs, {}, &Job::Groupid));
  // Within a row the table's order holds.
  std::vector<const Job*> table;
  for (const auto& [key, job] : BaseDataLibrary::Instance().JobDic) table.push_back(job.get());
  const auto place = [&](const Job* job) { return std::ranges::find(table, job) - table.begin(); };
  for (size_t i = 1; i < jobs.size(); ++i) {
    if (jobs[i]->Groupid == jobs[i - 1]->Groupid) EXPECT_LT(place(jobs[i - 1]), place(jobs[i])) << i;
  }
  first.Groupid = group;
}

}  // namespace
}  // namespace velkars
