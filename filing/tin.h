#pragma once
// Taxpayer identification numbers: the rules an SSN and an EIN must meet
// to be accepted by the SSA and the IRS, and the shape of a contractor's
// number as typed.

#include <string>
#include <string_view>

namespace filing {

// What is wrong with nine characters taken as an SSN (digits only): empty
// when it is valid; else "is not nine digits", "has area 000", ...
std::string SsnProblem(std::string_view digits);

// The same for an EIN: not nine digits, or a prefix the IRS never assigns
// (00, 07, 08, 09, 17, 18, 19, 28, 29, 49, 69, 70, 78, 79, 89).
std::string EinProblem(std::string_view digits);

// The nine digits of an EIN written NN-NNNNNNN or NNNNNNNNN (blanks around
// it ignored); empty for any other shape.
std::string EinDigits(std::string_view text);

enum class TinKind { Ssn, Ein, Undetermined, Invalid };

// NNN-NN-NNNN an SSN, NN-NNNNNNN an EIN, nine bare digits undetermined,
// anything else invalid. Only the shape is looked at.
TinKind ClassifyContractorId(std::string_view text);

// The digits of a contractor's number, without its hyphens.
std::string TinDigits(std::string_view text);

// An SSN or TIN as the recipient copies show it unless asked for whole:
// the last four of its digits (hyphens anywhere are ignored) in the
// pattern of its kind: an SSN XXX-XX-1234, an EIN XX-XXX1234, a number of
// undetermined type (or one of no known shape) XXXXX1234.
std::string TruncatedTin(std::string_view text, TinKind kind);

}  // namespace filing
