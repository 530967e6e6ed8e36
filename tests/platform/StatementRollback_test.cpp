#include "platform/StatementRollback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SavepointCommand, ReadsTheProgramsSavepointCommandsOnly) {
  using Verb = SavepointCommand::Verb;
  struct Case {
    const char* sql;
    bool command;
    Verb verb;
    const char* name;
  };
  const Case cases[] = {
      {"SAVEPOINT tally_request", true, Verb::kSavepoint, "tally_request"},
      {"  release   Savepoint TALLY_query ;", true, Verb::kRelease, "tally_query"},
      {"RELEASE tally_request", true, Verb::kRelease, "tally_request"},
      {"ROLLBACK TO SAVEPOINT tally_request", true, Verb::kRollbackTo, "tally_request"},
      {"rollback work to a1", true, Verb::kRollbackTo, "a1"},
      {"ROLLBACK", false, {}, ""},
      {"SAVEPOINT", false, {}, ""},
      {"SAVEPOINT a b", false, {}, ""},
      {"SAVEPOINT \"a\"", false, {}, ""},
      {"select * from Savepoints", false, {}, ""},
  };
  for (const Case& c : cases) {
    const auto command = ParseSavepointCommand(c.sql);
    ASSERT_EQ(command.has_value(), c.command) << c.sql;
    if (!command) continue;
    EXPECT_EQ(command->verb, c.verb) << c.sql;
    EXPECT_EQ(command->name, c.name) << c.sql;
  }
}

using Action = CStatementRollback::Plan::Action;

// One statement of a table of them: what it is, and what the layer is to do.
struct Step {
  const char* sql;  // nullptr: a prepared statement
  bool survived;    // run while its caller survives failures
  bool fails;
  const char* before;
  const char* statement;  // what is sent, when it is
  const char* undo;       // "(transaction)": the transaction is rolled back
  Action action = Action::kSend;
};

std::string UndoText(const CStatementRollback::Undo& undo) {
  return undo.kind == CStatementRollback::Undo::Kind::kTransaction ? "(transaction)" : undo.text;
}

void RunSteps(CStatementRollback& rollback, const std::vector<Step>& steps) {
  int step = 0;
  for (const Step& s : steps) {
    ++step;
    if (s.survived) rollback.SurviveFailures(true);
    const CStatementRollback::Plan plan = rollback.Start(s.sql ? s.sql : "", s.sql != nullptr);
    if (s.survived) rollback.SurviveFailures(false);
    EXPECT_EQ(plan.before, s.before) << "step " << step;
    EXPECT_EQ(plan.action, s.action) << "step " << step;
    if (s.sql && s.action == Action::kSend) {
      EXPECT_EQ(plan.statement, s.statement) << "step " << step;
    }
    if (!s.fails) {
      rollback.Succeeded();
      continue;
    }
    const CStatementRollback::Undo undo = rollback.Failed();
    EXPECT_EQ(UndoText(undo), s.undo) << "step " << step;
    EXPECT_TRUE(rollback.Aborted()) << "step " << step;
    if (undo.kind != CStatementRollback::Undo::Kind::kNone) rollback.Undone();
    EXPECT_EQ(rollback.Aborted(), undo.kind == CStatementRollback::Undo::Kind::kNone) << "step " << step;
  }
}

const char* const kTake = "SAVEPOINT tally_statement";
const char* const kRetake = "RELEASE SAVEPOINT tally_statement;SAVEPOINT tally_statement";

// What the layer sends on the requests of a pass: no savepoint for the
// prepared statements of a request nor for its statements run directly but
// where its code survives their failure, one round trip before such a
// statement (the release of the one before riding along), none where nothing
// has run since a savepoint; a failure is undone to the last point where
// nothing had run. A request's release waits for the next statement.
TEST(StatementRollback, TakesOneSavepointPerSurvivableStatementAndReleasesItLazily) {
  CStatementRollback rollback;
  rollback.Begin();
  RunSteps(
      rollback,
      {
          {nullptr, false, false, "", "", ""},  // a read of the pass, first in its transaction
          {"SAVEPOINT tally_request", false, false, "", "SAVEPOINT tally_request", ""},
          {"select 1", true, true, "", "select 1", "ROLLBACK TO SAVEPOINT tally_request"},
          {nullptr, false, false, "", "", ""},
          {nullptr, false, false, "", "", ""},
          {"select 2", true, false, kTake, "select 2", ""},
          {"select 3", true, true, kRetake, "select 3", "ROLLBACK TO SAVEPOINT tally_statement"},
          {"select 4", true, false, "", "select 4", ""},
          {"select 5", false, false, "", "select 5", ""},  // its failure would fail the request
          {"RELEASE SAVEPOINT tally_request", false, false, "", "", "", Action::kSkip},
          {nullptr, false, false, "RELEASE SAVEPOINT tally_request;SAVEPOINT tally_statement", "", ""},
          {"select 6", false, false, kRetake, "select 6", ""},
          {"SAVEPOINT tally_request", false, false, "", "RELEASE SAVEPOINT tally_statement;SAVEPOINT tally_request",
           ""},
          {"select 7", false, true, "", "select 7", ""},  // left to the program
          {"ROLLBACK TO SAVEPOINT tally_request", false, false, "", "ROLLBACK TO SAVEPOINT tally_request", ""},
          {"RELEASE SAVEPOINT tally_request", false, false, "", "", "", Action::kSkip},
          {"SAVEPOINT tally_request", false, false, "", "RELEASE SAVEPOINT tally_request;SAVEPOINT tally_request", ""},
          {"RELEASE SAVEPOINT tally_request", false, false, "", "", "", Action::kSkip},
      });
  EXPECT_FALSE(rollback.Aborted());
}

// A savepoint of the program's where nothing has run since the transaction
// began is not sent: a failure in it rolls the transaction back, which held
// nothing before it. Releases wait for the next statement but in a
// transaction that a failure left refusing, where the release fails at once.
TEST(StatementRollback, ASavepointFirstInATransactionStandsForItsStart) {
  CStatementRollback rollback;
  rollback.Begin();
  RunSteps(
      rollback,
      {
          {"SAVEPOINT tally_request", false, false, "", "", "", Action::kSkip},
          {nullptr, false, true, "", "", ""},  // left to the program
          {"ROLLBACK TO SAVEPOINT tally_request", false, false, "", "", "", Action::kRollBackTransaction},
          {"RELEASE SAVEPOINT tally_request", false, false, "", "", "", Action::kSkip},
          {"SAVEPOINT tally_request", false, false, "", "", "", Action::kSkip},
          {"select 1", true, true, "", "select 1", "(transaction)"},
          {nullptr, false, false, "", "", ""},
          {"SAVEPOINT tally_query", false, false, "", "SAVEPOINT tally_query", ""},
          {"select 2", true, false, "", "select 2", ""},
          {"RELEASE SAVEPOINT tally_query", false, false, "", "", "", Action::kSkip},
          {"RELEASE SAVEPOINT tally_request", false, false, "", "", "", Action::kSkip},
          {"SAVEPOINT tally_request", false, false, "", "RELEASE SAVEPOINT tally_query;SAVEPOINT tally_request", ""},
          {nullptr, false, true, "", "", ""},
          {"RELEASE SAVEPOINT tally_request", false, true, "", "RELEASE SAVEPOINT tally_request", ""},
      });
  EXPECT_TRUE(rollback.Aborted()) << "the commit is refused";
  rollback.Begin();
  RunSteps(rollback,
           {
               {"SAVEPOINT a", false, false, "", "", "", Action::kSkip},
               {nullptr, false, false, "", "", ""},
               {"SAVEPOINT b", false, false, "", "SAVEPOINT b", ""},
               {"SAVEPOINT b", false, false, "", "SAVEPOINT b", ""},
               {nullptr, false, false, "", "", ""},
               {"RELEASE SAVEPOINT a", false, false, "", "", "", Action::kSkip},
               {nullptr, false, false, "RELEASE SAVEPOINT b;RELEASE SAVEPOINT b;SAVEPOINT tally_statement", "", ""},
           });
}

TEST(StatementRollback, AFailureFirstInATransactionRollsItBackAndOutsideOneNothing) {
  CStatementRollback rollback;
  rollback.Start("update a set b = 1", true);
  EXPECT_EQ(rollback.Failed().kind, CStatementRollback::Undo::Kind::kNone);
  EXPECT_FALSE(rollback.Aborted());
  rollback.Begin();
  EXPECT_EQ(rollback.Start("", false).before, "");
  EXPECT_EQ(rollback.Failed().kind, CStatementRollback::Undo::Kind::kTransaction);
  rollback.Undone();
  EXPECT_EQ(rollback.Start("", false).before, "") << "nothing has run since";
  rollback.Succeeded();
  EXPECT_EQ(rollback.Start("", false).before, "SAVEPOINT tally_statement") << "outside the program's savepoints";
}

}  // namespace
