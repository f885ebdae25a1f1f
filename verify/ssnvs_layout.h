#pragma once
// The SSA's SSNVS files, position by position: the bulk request (130
// characters a record) and the answer (120), as the SSNVS Handbook's
// "Submission File Format" and "Returned File Format" give them.

#include <cstddef>

#include "verify/fixed_fields.h"

namespace verify::ssnvs {

inline constexpr std::size_t kRequestLength = 130;
inline constexpr FixedField kSsn{"SSN", 1, 9};
inline constexpr FixedField kEntryCode{"entry code", 10, 3};            // TPV
inline constexpr FixedField kProcessingCode{"processing code", 13, 3};  // 214
inline constexpr FixedField kLastName{"last name", 16, 13};
inline constexpr FixedField kFirstName{"first name", 29, 10};
inline constexpr FixedField kMiddleName{"middle name", 39, 7};
inline constexpr FixedField kDateOfBirth{"date of birth", 46, 8};       // blank: not held
inline constexpr FixedField kUserControlData{"user control data", 90, 14};
inline constexpr FixedField kRequesterId{"requester identification code", 124, 4};
inline constexpr FixedField kMultipleRequest{"multiple request indicator", 128, 3};

inline constexpr std::size_t kAnswerLength = 120;
// The answer's echo of the name fields ends at 108; the rest is the SSA's.
inline constexpr std::size_t kAnswerShortestLine = 108;
inline constexpr FixedField kAnswerSsn{"SSN", 1, 9};  // the first five X when verified, code 3 or 6
inline constexpr FixedField kAnswerLastName{"last name", 10, 13};
inline constexpr FixedField kAnswerFirstName{"first name", 23, 10};
inline constexpr FixedField kAnswerMiddleName{"middle name", 33, 7};
inline constexpr FixedField kAnswerConfirmation{"confirmation number", 49, 35};
inline constexpr FixedField kAnswerUserControlData{"user control data", 84, 14};
inline constexpr FixedField kAnswerCode{"verification code", 98, 1};
inline constexpr FixedField kAnswerProcessingCode{"processing code", 99, 3};

inline constexpr char kEntryCodeValue[] = "TPV";
inline constexpr char kProcessingCodeValue[] = "214";

}  // namespace verify::ssnvs
