#pragma once

// What differs between two configurations, field by field, as the user sees the values.
//
// Every record is walked along its declared fields, so a new field is compared without new code.
// Channels are matched by channel number and list entries (book, code lists) by entry number; an
// entry present on one side only is one difference. A field an editor shows is named by its
// caption and valued by the editor's texts ("446.00625", "D023N", "High"); a field no editor
// shows, or one whose texts read the same on both sides, keeps its declared name and its stored
// value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "i18n/language_texts.h"
#include "model/configuration.h"
#include "model/test_mode_data.h"

namespace hvt {

// The records as a listing groups them, in listing order.
enum class ComparedRecord {
  Radio,
  Channels,
  Functions,
  Keys,
  Scan,
  Alarm,
  Dtmf,
  FiveTone,
  TwoTone,
  Book,
  TestData
};

enum class Presence { Both, OnlyInA, OnlyInB };

struct Difference {
  ComparedRecord Record = ComparedRecord::Radio;
  // The entry within the record: the channel's row label ("5", "VFO1"), a list entry's number
  // ("M3" for a DTMF code); empty for a record's single settings.
  std::string Entry;
  // Where an editor opens the entry: the channel number or the list's 0-based index; -1 for none.
  int EntryIndex = -1;
  std::string Field;     // the caption, or the declared path ("Reserved[3]")
  std::string Declared;  // the declared path ("RxFreq", "KeyFunction[0]"), the same in every language
  std::string A;         // as shown; empty on the side the entry is missing from
  std::string B;
  Presence Present = Presence::Both;

  bool operator==(const Difference&) const = default;
};

// What one side of a comparison holds: a configuration, and test data where there is some.
struct ComparedSide {
  const Configuration& Records;
  const TestModeData* TestData = nullptr;  // compared only when both sides have it
};

// Every difference, grouped by record in listing order, entries ascending within a record.
std::vector<Difference> CompareConfigurations(const ComparedSide& a, const ComparedSide& b,
                                              const LanguageTexts& texts);

// "Channel list", "Function Settings", ...: the record's name as the program's menus call it.
std::string ComparedRecordName(ComparedRecord record, const LanguageTexts& texts);

// "channels", "functions", ...: the record's name in the listing's JSON form, never translated.
std::string_view ComparedRecordKey(ComparedRecord record);

}  // namespace hvt
