#pragma once

#include <string>

#include "platform/page_recorder.h"

// Golden files: expected text under tests/fixtures/golden/<name>.txt.
//
// expectGolden compares a text with its golden file exactly and fails the test with the first line
// that differs. With KURETAMU_UPDATE_GOLDEN=1 in the environment it writes the text to the file
// instead, for review in the diff.
void expectGolden(const std::string& name, const std::string& actual);

// Where two texts first differ, as "line N: expected ... / actual ..."; empty when they are equal.
std::string describeFirstDifference(const std::string& expected, const std::string& actual);

// A page's golden text as it goes on paper: laid out for an A4 sheet of Qt's PDF printer as the
// page's owner lays it out, then dumped. The page holds on paper as well: no text over text and, on
// a page with a figure, no line through a text.
std::string paperDump(const platform::DisplayList& page);
