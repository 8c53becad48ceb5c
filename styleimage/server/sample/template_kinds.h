// The four kinds of preview. Each has its template document, which gives the page, and a sample that is
// written into it: a title, a date, a signer and a body, whose paragraphs name their styles.
#pragma once

#include <array>
#include <span>
#include <string>

#include "styleimage/server/sample/style_types.h"

namespace styleimage::server {

inline constexpr int kKindCount = 4;

struct SampleParagraph {
    StyleType type;
    std::wstring_view text;
};

struct Sample {
    /// Of the title, the date and the signer.
    static constexpr StyleType kHeadTypes[] = {StyleType::Title, StyleType::DateOrSigner,
                                               StyleType::DateOrSigner};

    std::wstring_view title;
    std::span<const SampleParagraph> body;
    bool kanjiDigits;  ///< Whether the date is written with them.

    /// All paragraphs and an empty last one, each ended by a line feed. The signer has a default.
    std::wstring Text(std::wstring_view date, std::wstring_view userName) const;
};

struct TemplateKind {
    const char* fileName;  ///< To be appended to the template folder.
    unsigned resourceId;
    const Sample& sample;
};

extern const std::array<TemplateKind, kKindCount> kTemplateKinds;

}  // namespace styleimage::server
