// The roles that a paragraph of a sample can have, and the style that every auto-style set has for each.
#pragma once

namespace styleimage::server {

enum class StyleType {
    None,
    Title,
    MajorHeading,
    MiddleHeading,
    MinorHeading,
    Item,
    ItemNote,
    DateOrSigner,
    Body,
    MinorHeading2,
    MinorHeading3,
    MinorHeading4,
    MinorHeading5,
    Body2,
};

/// Null for a type that leaves the paragraph's style as it is.
constexpr const wchar_t* AutoStyleName(StyleType type) {
    switch (type) {
        case StyleType::Title: return L"文書ﾀｲﾄﾙ(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::MajorHeading: return L"大見出し(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::MiddleHeading: return L"中見出し(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::MinorHeading: return L"小見出し(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::Item: return L"個条書き(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::ItemNote: return L"個条書きの説明(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::DateOrSigner: return L"日付･署名(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::Body: return L"本文(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::MinorHeading2: return L"小見出し2(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::MinorHeading3: return L"小見出し3(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::MinorHeading4: return L"小見出し4(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::MinorHeading5: return L"小見出し5(ｵｰﾄｽﾀｲﾙ)";
        case StyleType::Body2: return L"本文2(ｵｰﾄｽﾀｲﾙ)";
        default: return nullptr;
    }
}

}  // namespace styleimage::server
