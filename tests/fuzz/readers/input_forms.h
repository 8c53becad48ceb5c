// An input is a string of bytes, and UTF-8 where it is text. A reader gets it in the form that it takes,
// lying against an inaccessible page.
#pragma once

#include <initializer_list>

#include "tests/fuzz/harness/guard_heap.h"
#include "tests/fuzz/harness/reader.h"
#include "tests/support/macro/macro_runner.h"

namespace fuzz {

inline std::string InputOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Inputs InputsOf(std::initializer_list<std::wstring_view> texts) {
    Inputs inputs;
    for (const std::wstring_view text : texts) inputs.push_back(test::ToUtf8(text));
    return inputs;
}

struct GuardedBytes : GuardedCopy<std::uint8_t> {
    explicit GuardedBytes(std::string_view input)
        : GuardedCopy({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()}) {}

    engine::BinaryPayload Payload() const { return {size(), data()}; }
};

inline GuardedCopy<wchar_t> TerminatedText(std::string_view input) {
    const std::wstring text = test::FromUtf8(input);
    return GuardedCopy<wchar_t>({text.c_str(), text.size() + 1});
}

class TextReader : public Reader {
public:
    void Mutate(std::string& input, std::string_view donor, Random& random) final {
        MutateText(input, donor, phrases_, random);
    }

protected:
    explicit TextReader(Inputs phrases) : phrases_(std::move(phrases)) {}

private:
    Inputs phrases_;
};

}  // namespace fuzz
