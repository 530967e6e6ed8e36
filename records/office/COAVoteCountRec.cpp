#include "records/office/COAVoteCountRec.h"

const RecordLayout& COAVoteCountRec::Layout() {
  using R = COAVoteCountRec;
  static const RecordLayout layout("OAVoteCount", {
      {&R::VoteCode, "VoteCode"},
      {&R::Type, "Type"},
      {&R::Subject, "Subject"},
      {&R::Status, "Status"},
      {&R::Content, "Content"},
      {&R::Memo, "Memo"},
      {&R::DocFlag, "DocFlag"},
      {&R::DocCode, "DocCode"},
      {&R::YesVote, "YesVote"},
      {&R::NoVote, "NoVote"},
      {&R::AbsentVote, "AbsentVote"},
      {&R::Maker, "Maker"},
      {&R::DepCode, "DepCode"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
