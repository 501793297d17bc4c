// libFuzzer target: any bytes as a project file, through the whole of Open. Built by scripts/fuzz.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/project_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    projecttest::openProjectBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
