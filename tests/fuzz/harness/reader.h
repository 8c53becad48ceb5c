// What the harness knows of one reader of outside bytes: sound inputs, how to spoil one, and how to feed it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/harness/mutation.h"

namespace fuzz {

using Inputs = std::vector<std::string>;

class Reader {
public:
    virtual ~Reader() = default;

    /// Short ones: the time goes with their length.
    virtual Inputs Seeds() = 0;

    virtual void Mutate(std::string& input, std::string_view donor, Random& random) {
        MutateBytes(input, donor, random);
    }

    /// Puts what was mutated into the container that the reader expects, or mends its outer checks.
    virtual std::string Package(const std::string& input, Random&) { return input; }

    /// Reads the input and makes some use of the result. It refuses with false, with an engine error or with
    /// an exception of the class library, and keeps nothing either way.
    virtual bool Read(std::string_view input) = 0;

    /// Whether to watch for handles that are left open. That takes two calls of the system for each input.
    virtual bool OpensHandles() const { return false; }
};

}  // namespace fuzz
