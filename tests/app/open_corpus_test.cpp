// The corpus of the fuzz target for opening project files, replayed in every test run: the seeds and
// every input the fuzzer ever found fault with. None may let an error escape Open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/project_files.h"

namespace fs = std::filesystem;

TEST(OpenCorpus, EveryFileOpensWithoutAnEscapingError) {
    const fs::path dir = fs::path(KURETAMU_FIXTURES) / "open_corpus";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NO_THROW(projecttest::openProjectBytes(bytes));
        ++files;
    }
    EXPECT_GE(files, 6);
}
