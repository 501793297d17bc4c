#pragma once

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// The sixteen-colour palette the screens and the report use by index (0 black, 13 light magenta).
constexpr Color qbColor(int index) {
    constexpr Color palette[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    };
    return palette[(index % 16 + 16) % 16];
}

constexpr Color kBlack = qbColor(0);
constexpr Color kLightMagenta = qbColor(13);
constexpr Color kWhite = qbColor(15);
// The face colour of dialogs and buttons.
constexpr Color kButtonFace{212, 208, 200};

}  // namespace platform
