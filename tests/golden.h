#pragma once

#include <string>

// Golden files: expected text under tests/fixtures/golden/<name>.txt.
//
// expectGolden compares a text with its golden file exactly and fails the test with the first line
// that differs. With KURETAMU_UPDATE_GOLDEN=1 in the environment it writes the text to the file
// instead, for review in the diff.
void expectGolden(const std::string& name, const std::string& actual);

// Where two texts first differ, as "line N: expected ... / actual ..."; empty when they are equal.
std::string describeFirstDifference(const std::string& expected, const std::string& actual);
