/*
 * Checks how a date field derives its working format from its kind and stored format, and which
 * items count when fields are copied and compared.
 */
#include "styleimage/server/sample/field_data.h"

#include <gtest/gtest.h>

namespace styleimage::server {
namespace {

TEST(DateField, PutsTheFirstPartLastForSomeKinds) {
    // Kinds 3, 7 and 9 move the first part to the end, after filling up to three parts: `A/B`
    // becomes A, B and an empty part, hence `B//A`.
    const struct {
        std::int16_t kind;
        const wchar_t* format;
        const wchar_t* expected;
    } cases[] = {
        {1, L"A/B/C", L"A/B/C"}, {7, L"A/B/C", L"B/C/A"},     {9, L"A/B/C/D", L"B/C/D/A"},
        {3, L"ABC", L"//ABC"},   {3, L"A/", L"//A"},          {3, L"A/B", L"B//A"},
        {3, L"//C", L"/C/"},     {8, L"A/B/C/D", L"A/B/C/D"},
    };
    for (const auto& [kind, format, expected] : cases) {
        CFieldDateData field;
        field.fieldKind = kind;
        field.format.AssignText(format);
        EXPECT_STREQ(field.WorkingFormat().Text(), expected) << "kind " << kind;
    }
}

TEST(DateField, CopiesAndComparesAllButItsIncidentalItems) {
    CFieldDateData source = CFieldDateData::ForSample();
    source.format.AssignText(L"A/B");
    source.extraItem = 5;
    CFieldDateData copy;
    EXPECT_FALSE(copy.Equals(source));

    copy.Copy(source, false);
    // Without the flag the extra item stays behind. It and base items 3 and 4 may differ between
    // equal fields, but the format counts, including its case.
    EXPECT_EQ(copy.extraItem, 0);
    copy.baseItem3 = copy.baseItem4 = 7;
    EXPECT_TRUE(copy.Equals(source));

    copy.Copy(source, true);
    EXPECT_EQ(copy.extraItem, 5);
    copy.format.AssignText(L"a/b");
    EXPECT_FALSE(copy.Equals(source));
}

}  // namespace
}  // namespace styleimage::server
