/*
 * Answers at compile time whether a record class has SeekKey: the variable template is true for a
 * type unless a specialization below makes it false. Forward declarations are enough for the
 * specializations, so this header includes no record class, and a record class can read its own
 * flag while it is still being defined. A specialization has to be visible before the template is
 * first used with its class; C++ does not permit one declared after that use.
 */
#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The record classes without SeekKey: CRecord<Rec>::kHasSeekKey reads this.

template <class Rec>
inline constexpr bool kRecordHasSeekKey = true;

// An incomplete class can be a template argument, so the name alone is enough here. The
// declaration stands in the global namespace: a class of the same name inside a namespace would be
// another type and keep the value true.
class CAdminRec;
// The match is on the exact type: a class derived from this one, or its const form, gets the
// primary template's true. The word inline is written again because a specialization does not take
// it over from the primary template; with it, several source files can include the definition.
template <>
inline constexpr bool kRecordHasSeekKey<CAdminRec> = false;
class CCustomerRec;
template <>
inline constexpr bool kRecordHasSeekKey<CCustomerRec> = false;
class CCustomerClassRec;
template <>
inline constexpr bool kRecordHasSeekKey<CCustomerClassRec> = false;
class CDepartmentRec;
template <>
inline constexpr bool kRecordHasSeekKey<CDepartmentRec> = false;
class CDistrictCodeRec;
template <>
inline constexpr bool kRecordHasSeekKey<CDistrictCodeRec> = false;
class CExpenseRec;
template <>
inline constexpr bool kRecordHasSeekKey<CExpenseRec> = false;
class CFIFOCostRec;
template <>
inline constexpr bool kRecordHasSeekKey<CFIFOCostRec> = false;
// One letter apart from CFIFOCostRec but a separate type, so each needs its own specialization.
class CFILOCostRec;
template <>
inline constexpr bool kRecordHasSeekKey<CFILOCostRec> = false;
class CInstantMessageRec;
template <>
inline constexpr bool kRecordHasSeekKey<CInstantMessageRec> = false;
class CInventoryRec;
template <>
inline constexpr bool kRecordHasSeekKey<CInventoryRec> = false;
class CInventoryPropRec;
template <>
inline constexpr bool kRecordHasSeekKey<CInventoryPropRec> = false;
class COAActionCodeRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAActionCodeRec> = false;
class COAActionOpinionRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAActionOpinionRec> = false;
class COAContactRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAContactRec> = false;
class COADiscussionRec;
template <>
inline constexpr bool kRecordHasSeekKey<COADiscussionRec> = false;
// A different type from COADiscussionRec; COAEverything, COAMeeting and COAMotorWorkReport have
// such singular and plural pairs too. Losing one of a pair gives no compile error in this header:
// that class just falls back to true.
class COADiscussionsRec;
template <>
inline constexpr bool kRecordHasSeekKey<COADiscussionsRec> = false;
class COAEverythingRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAEverythingRec> = false;
class COAEverythingDoneRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAEverythingDoneRec> = false;
class COAEverythingReaderRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAEverythingReaderRec> = false;
class COAEverythingsRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAEverythingsRec> = false;
class COAInfoShareRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAInfoShareRec> = false;
class COAListDoneRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAListDoneRec> = false;
class COAListToDoRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAListToDoRec> = false;
class COAMeetingRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMeetingRec> = false;
class COAMeetingsRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMeetingsRec> = false;
class COAMotorRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMotorRec> = false;
class COAMotorAccidentRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMotorAccidentRec> = false;
class COAMotorDriverRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMotorDriverRec> = false;
class COAMotorRepairRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMotorRepairRec> = false;
class COAMotorScheduleRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMotorScheduleRec> = false;
class COAMotorTrainRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMotorTrainRec> = false;
class COAMotorUnitRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMotorUnitRec> = false;
class COAMotorWorkReportRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMotorWorkReportRec> = false;
class COAMotorWorkReportsRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAMotorWorkReportsRec> = false;
class COAScheduleRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAScheduleRec> = false;
class COAVoteCountRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAVoteCountRec> = false;
class COAWorkDiaryRec;
template <>
inline constexpr bool kRecordHasSeekKey<COAWorkDiaryRec> = false;
class CPayConditionRec;
template <>
inline constexpr bool kRecordHasSeekKey<CPayConditionRec> = false;
class CPersonRec;
template <>
inline constexpr bool kRecordHasSeekKey<CPersonRec> = false;
class CPurTypeRec;
template <>
inline constexpr bool kRecordHasSeekKey<CPurTypeRec> = false;
class CSaleTypeRec;
template <>
inline constexpr bool kRecordHasSeekKey<CSaleTypeRec> = false;
class CShippingRec;
template <>
inline constexpr bool kRecordHasSeekKey<CShippingRec> = false;
class CVendorRec;
template <>
inline constexpr bool kRecordHasSeekKey<CVendorRec> = false;
class CVendorClassRec;
template <>
inline constexpr bool kRecordHasSeekKey<CVendorClassRec> = false;
// The declaration has to come before the specialization, since the class name is not known to this
// header otherwise.
class CWarehouseRec;
template <>
inline constexpr bool kRecordHasSeekKey<CWarehouseRec> = false;
