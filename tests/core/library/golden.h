// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reference files under tests/data, compared byte for byte with what is saved.

#include <fstream>
#include <sstream>
#include <string>

namespace tavlo::test {

inline std::string ReadTestData(const std::string& name) {
    std::ifstream in(std::string(TAVLO_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string ReadDelivered(const std::string& name) {
    std::ifstream in(std::string(TAVLO_DELIVERED_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The same text with LF line ends, as an editor on another system saves it.
inline std::string WithLfLineEnds(std::string text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
        out += text[k];
    }
    return out;
}

// Bytes of every value, the same on every run.
inline std::string BinaryGarbage(std::size_t size) {
    std::string bytes;
    unsigned seed = 12345;
    for (std::size_t k = 0; k < size; ++k) {
        seed = seed * 1103515245u + 12345u;
        bytes += static_cast<char>(seed >> 16);
    }
    return bytes;
}

}  // namespace tavlo::test
