/*
 * Builds the mark's row and tests for it by key, comparing the stored content with the same
 * constant.
 */
#include "db/InitialisedMark.h"

#include "db/AccountSetDb.h"

namespace {
constexpr const char* kMarkContent = "auto";
}  // namespace

CGlobalConfigRec InitialisedMark() {
  CGlobalConfigRec mark;
  mark.mainid = "X";
  mark.subid = "Y";
  mark.CompCode = "Z";
  mark.content = kMarkContent;
  return mark;
}

bool IsInitialised(CAccountSetDb& accountSet) {
  CGlobalConfigRec stored = InitialisedMark();
  // The record holds the content beforehand, so the find's result must be checked first.
  return accountSet.FindByKey(stored) && stored.content == kMarkContent;
}
