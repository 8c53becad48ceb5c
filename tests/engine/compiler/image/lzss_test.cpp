/*
 * Packs and unpacks byte strings through one helper, Apply, and checks exact bytes, round trips
 * and the refusal of damaged payloads. A payload is a 16-byte header, which holds the plain and
 * the packed length, followed by groups of a flag byte and up to eight items. An item is a literal
 * byte or a two-byte reference into a ring of earlier output.
 */
#include "engine/compiler/image/lzss.h"

#include <gtest/gtest.h>

#include <random>

#include "classlib/exception.h"
#include "classlib/scope_exit.h"
#include "engine/values/streams/binary_payload.h"
#include "tests/support/hex_bytes.h"

namespace engine::compiler {
namespace {

using test::Bytes;
using test::Hex;

Bytes Apply(std::uint32_t (*codec)(BinaryPayload&, const BinaryPayload&), const Bytes& input) {
    BinaryPayload output{};
    // Frees the output even when the codec throws. On success the returned copy is made before the
    // release runs.
    const classlib::ScopeExit release([&] { FreeBinaryValue(output); });
    codec(output, {input.size(), input.data()});
    return {output.bytes, output.bytes + output.length};
}

Bytes Text(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Lzss, ShortInputsHaveTheirBytes) {
    const struct {
        std::string text;
        const char* packed;
    } cases[] = {
        {"", "596D7250 00000000 10000000 00000000"},
        {"aaa", "596D7250 03000000 14000000 00000000  07 616161"},
        {"aaaaaa", "596D7250 06000000 14000000 00000000  01 61 FEE2"},
        {"abcdefghabc", "596D7250 0B000000 1C000000 00000000  FF 6162636465666768  00 FEE0"},
        {std::string(20, 'x'), "596D7250 14000000 15000000 00000000  05 78 FEEF 78"},
    };
    for (const auto& [text, packed] : cases) {
        EXPECT_EQ(Apply(PackLzss, Text(text)), Hex(packed)) << text;
        EXPECT_EQ(Apply(UnpackLzss, Hex(packed)), Text(text)) << text;
    }
}

TEST(Lzss, RingStartsAsSpacesAndThenZeros) {
    const PackingTotals before = packingTotals;
    // The ring already holds spaces, so no literal is needed. A reference covers at most 18 bytes,
    // so 100 spaces take five of 18 and one of 10.
    EXPECT_EQ(Apply(PackLzss, Bytes(100, ' ')).size(), 16u + 1 + 6 * 2);
    EXPECT_EQ(packingTotals.bytesPacked - before.bytesPacked, 100u);
    EXPECT_EQ(packingTotals.bytesProduced - before.bytesProduced, 29u);
    // Position FFE with length 1 + 3 = 4 reads two zeros at the end of the 4096-byte ring and
    // wraps to two spaces at its start.
    EXPECT_EQ(Apply(UnpackLzss, Hex("00000000 04000000 13000000 00000000  00 FFE1")), Hex("0000 2020"));
}

TEST(Lzss, LongInputsComeBack) {
    // The default seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random;
    for (const std::uint32_t alphabet : {1, 2, 5, 256}) {
        Bytes input(20000 + alphabet);
        for (std::uint8_t& byte : input) byte = random() % alphabet;
        const Bytes packed = Apply(PackLzss, input);
        EXPECT_EQ(Apply(UnpackLzss, packed), input) << alphabet;
        EXPECT_EQ(packed.size() < input.size() / 2, alphabet < 256) << alphabet;
    }
}

TEST(Lzss, InconsistentPayloadsAreBadFormat) {
    // Among the rows are a header cut to 12 bytes, stored lengths that disagree with the data, and
    // input that ends inside a reference.
    const char* const payloads[] = {
        "596D7250 00000000 0C000000",
        "596D7250 01000000 13000000 00000000  01 61",
        "596D7250 01000000 12000000 01000000  01 61",
        "596D7250 00000000 11000000 00000000  01",
        "596D7250 03000000 12000000 00000000  00 FE",
        "596D7250 02000000 13000000 00000000  00 0000",
        "596D7250 02000000 12000000 00000000  01 61",
        "596D7250 FFFFFFFF 12000000 00000000  01 61",
    };
    for (const char* payload : payloads) {
        try {
            Apply(UnpackLzss, Hex(payload));
            ADD_FAILURE() << payload;
        } catch (classlib::COleException*) {
            EXPECT_EQ(classlib::ConsumeException(), CTL_E_INVALIDFILEFORMAT) << payload;
        }
    }
}

}  // namespace
}  // namespace engine::compiler
