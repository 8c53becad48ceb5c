/*
 * Checks the wrapper classes of the object model in two ways. Most wrappers are put around the
 * fixture's recorded object, so a call is judged by the member id and arguments in the log. The
 * document wrapper calls slots of an interface table directly, so it runs against `Document`, a
 * table built here that notes slot numbers. The first tests settle who releases the wrapped object
 * and what an empty wrapper does.
 */
#include <array>

#include "styleimage/client/object_model_ids.h"
#include "styleimage/client/wrappers/document_wrap.h"
#include "styleimage/client/wrappers/editing_wraps.h"
#include "styleimage/client/wrappers/style_wraps.h"
#include "styleimage/client/wrappers/view_wraps.h"
#include "tests/styleimage/client/client_fixture.h"

namespace test {
namespace {

class Wrappers : public ClientTest {
protected:
    // Wraps the fixture's object without taking over its reference. The wrapper is a temporary, so
    // if it were owning, its end would release the object that the following calls still use.
    template <class Wrapper>
    Wrapper As() {
        return {object.get(), Ownership::Borrowed};
    }
};

TEST_F(Wrappers, ReleaseOnlyWhatTheyOwn) {
    // Takes the raw pointer together with its one reference. The borrowing wrapper must leave that
    // count at 1, and the owning one gives it back.
    IEngineObject* const only = DispatchToObject(&other).release();
    EXPECT_TRUE(CStylesWrap(only, Ownership::Borrowed));
    EXPECT_EQ(other.references, 1u);
    EXPECT_TRUE(CStylesWrap(only, Ownership::Owned));
    EXPECT_EQ(other.references, 0u);
}

TEST_F(Wrappers, AreEmptyForNullAndNothingAndThenRaise) {
    // Null and the engine's Nothing object both count as no object, even for a wrapper that is
    // told to own them.
    for (IEngineObject* unusable : {static_cast<IEngineObject*>(nullptr), qvlaz::Nothing}) {
        const CPanesWrap panes{unusable, Ownership::Owned};
        EXPECT_FALSE(panes);
        // PutValue5 reaches its member by id and PutProfessional by name; both routes must raise
        // the same status.
        EXPECT_EQ(StatusThrownBy([&] { panes.PutValue5(5); }), E_UNEXPECTED);
        EXPECT_EQ(StatusThrownBy([&] { panes.PutProfessional(true); }), E_UNEXPECTED);
    }
    // An engine object that is usable but is no document also leaves the document wrapper empty,
    // so Refresh raises.
    const CDocumentWrap document{object.get()};
    EXPECT_FALSE(document);
    EXPECT_EQ(StatusThrownBy([&] { document.Refresh(); }), E_UNEXPECTED);
}

TEST_F(Wrappers, PutsReachTheirMembers) {
    // These two members are looked up by name, so the recorder needs ids for them. The other puts
    // here carry fixed ids.
    recorder.members = {{L"Professional", 100}, {L"OutlinePageBreak", 101}};
    As<CPanesWrap>().PutValue5(6);
    As<CPanesWrap>().PutProfessional(false);
    // The wrapper takes the value first and the index second, but the member wants the index
    // first: (4, 2) is logged as `2,4`. PutStyleName swaps its arguments in the same way.
    As<CDisplaySetupWrap>().PutValue5(4, 2);
    As<CCursorWrap>().PutFlag4(true);
    As<CDocStyleWrap>().PutOutlinePageBreak(true);
    As<CStyleAssignWrap>().PutStyleName(Arg::String(L"本文"), 1);
    EXPECT_EQ(recorder.TakeCalls(),
              L"put 5(6) put 100(false) put 5(2,4) put 4(true) put 101(true) put 14(1,'本文') ");

    using View = CViewSetupWrap;
    // The number in a flag's name is its member id, so a setter wired to a neighbour's id shows in
    // the log.
    for (auto put : {&View::PutFlag9, &View::PutFlag12, &View::PutFlag17, &View::PutFlag22}) {
        (As<View>().*put)(true);
    }
    EXPECT_EQ(recorder.TakeCalls(), L"put 9(true) put 12(true) put 17(true) put 22(true) ");

    using Display = CDisplaySetupWrap;
    for (auto put : {&Display::PutFlag8, &Display::PutFlag11, &Display::PutFlag27, &Display::PutFlag28,
                     &Display::PutFlag33, &Display::PutFlag35, &Display::PutFlag36}) {
        (As<Display>().*put)(true);
    }
    EXPECT_EQ(recorder.TakeCalls(),
              L"put 8(true) put 11(true) put 27(true) put 28(true) put 33(true) put 35(true) put 36(true) ");
}

TEST_F(Wrappers, GetsAndMethodsConvertTheirResults) {
    recorder.Answer(2);
    // The name is not known to the recorder yet, so the getter gives false without a call. That is
    // why the log below holds a single `either 101()`.
    EXPECT_FALSE(As<CDocStyleWrap>().GetOutlinePageBreak());
    recorder.members[L"OutlinePageBreak"] = 101;
    EXPECT_TRUE(As<CDocStyleWrap>().GetOutlinePageBreak());
    EXPECT_EQ(As<CDocStyleWrap>().GetValue9(), 2);
    EXPECT_EQ(As<CStyleWrap>().GetKind(), 2);
    EXPECT_EQ(As<CCursorWrap>().MoveParagraphs(1), 2);
    EXPECT_EQ(As<CCursorWrap>().MoveToTop(), 2);
    EXPECT_EQ(As<CEditWrap>().InsertText(L"題"), 2);
    EXPECT_EQ(As<CEditWrap>().CallMethod140(7, true, false, false), 2);
    EXPECT_EQ(recorder.TakeCalls(),
              L"either 101() get 9() get 4() method 75(1) method 77() method 9('題') "
              L"method 140(7,true,false,false) ");

    recorder.Answer(other);
    // Keeps an engine object for `other` alive, so that the results below can be compared with it
    // by pointer.
    const ObjectPtr answered = DispatchToObject(&other);
    LocalValue style;
    As<CStylesWrap>().FindStyle(Arg::String(L"本文"), style);
    EXPECT_EQ(ValueToObject(style).get(), answered.get());
    EXPECT_EQ(As<CPanesWrap>().GetImageObject().get(), answered.get());
    EXPECT_EQ(As<CPanesWrap>().GetViewSetup().get(), answered.get());
    EXPECT_EQ(As<CViewSetupWrap>().GetDisplaySetup().get(), answered.get());
    EXPECT_EQ(recorder.TakeCalls(), L"method 4('本文') get 2() get 4() get 46() ");
}

/// A Document interface laid out by hand, which notes each slot that is called with its numeric arguments.
struct Document {
    // Must stay the first member: a caller finds the table through the object's first word. It
    // points into this same object, so a copy would still use the table of the original.
    const void* const* vtable = table.data();
    // The highest slot used is 440, hence 441 entries. Slots that are not filled stay null, so a
    // call through a wrong one cannot pass unnoticed.
    std::array<const void*, 441> table{};
    std::vector<int> calls;
    int references = 1;

    Document() {
        // Slots 0 and 2 are QueryInterface and Release of IUnknown. AddRef, slot 1, stays null, so
        // the wrapper has to get its reference through a query.
        table[0] = reinterpret_cast<const void*>(QueryInterface);
        table[2] = reinterpret_cast<const void*>(Release);
        table[57] = reinterpret_cast<const void*>(
            OpenFile<Value, Value, Value, Value, Value, Value, Value, Value, Value, Value, Value>);
        table[177] = reinterpret_cast<const void*>(
            FormatFieldText<short, short, short, short, short, short, short, short>);
        Plain<80, 143, 153, 154, 260, 265, 285>();
        WithWord<268, 355, 357, 373, 440>();
    }

    IUnknown* Unknown() { return reinterpret_cast<IUnknown*>(this); }

private:
    using Value = const ValueRecord*;

    template <int... Slots>
    void Plain() {
        ((table[Slots] = reinterpret_cast<const void*>(Note<Slots>)), ...);
    }
    template <int... Slots>
    void WithWord() {
        ((table[Slots] = reinterpret_cast<const void*>(Note<Slots, int>)), ...);
    }

    // Under __stdcall the called function removes its arguments from the stack, so each slot needs
    // an instance with exactly the parameters that the wrapper passes. The result Nothing serves
    // the slots that return an object.
    template <int Slot, class... Numbers>
    static IEngineObject* __stdcall Note(Document* self, Numbers... numbers) {
        self->calls.insert(self->calls.end(), {Slot, numbers...});
        return qvlaz::Nothing;
    }
    template <class... Values>
    static void __stdcall OpenFile(Document* self, Values... values) {
        // Notes the type codes of the values rather than their contents.
        Note<57>(self, static_cast<int>(values->Code())...);
    }
    template <class... Items>
    static void __stdcall FormatFieldText(Document* self, CStrHolder* text, const wchar_t* format,
                                          Items... items) {
        // Echoes the format, which shows that the caller's holder arrives and can be filled.
        text->AssignText(format);
        Note<177>(self, items...);
    }
    static HRESULT __stdcall QueryInterface(Document* self, REFIID id, void** object) {
        if (id != styleimage::kIidRivoDocument) return E_NOINTERFACE;
        // The reference handed out belongs to the caller, so wrapping the target raises its count
        // from 1 to 2.
        ++self->references;
        *object = self;
        return S_OK;
    }
    static ULONG __stdcall Release(Document* self) { return --self->references; }
};

TEST_F(Wrappers, TheDocumentIsCalledThroughItsSlots) {
    Document target;
    CDocumentWrap document{target.Unknown()};
    for (auto get :
         {&CDocumentWrap::GetAccessObject, &CDocumentWrap::GetEdit, &CDocumentWrap::GetCursor,
          &CDocumentWrap::GetDocStyle, &CDocumentWrap::GetStyles, &CDocumentWrap::GetStyleTarget}) {
        EXPECT_EQ((document.*get)().get(), qvlaz::Nothing);
    }
    document.EnableUpdate(1);
    document.Refresh();
    document.SetAutoStyleStorage(nullptr);
    document.SelectAutoStyleSet(2);
    document.SetOpenOption373(3);
    document.SetOpenOption440(4);
    // Each slot number is followed by its argument, if it has one: `268, 1` is EnableUpdate(1),
    // and the null storage is noted as `355, 0`. The exchange empties the list for the next step.
    EXPECT_EQ(std::exchange(target.calls, {}),
              (std::vector{80, 143, 153, 154, 260, 265, 268, 1, 285, 355, 0, 357, 2, 373, 3, 440, 4}));

    LocalValue path, flag;
    StrHolderToValue(path, CStrHolder{L"STYLEYV.KRD"});
    MakeBoolValue(flag, true);
    document.OpenFile(path, {nullptr, &flag});
    // After slot 57 come eleven type codes: 14 for the path, 1 for the null entry, 2 for the flag,
    // and 1 for each of the eight values that were not given.
    EXPECT_EQ(std::exchange(target.calls, {}), (std::vector{57, 14, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1}));

    CStrHolder text;
    document.FormatFieldText(text, L"2026/12/26", 9, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(text.View(), L"2026/12/26");
    EXPECT_EQ(target.calls, (std::vector{177, 9, 1, 2, 3, 4, 5, 6, 7}));

    // The new query raises the count from 2 to 3. The wrapper then drops its earlier reference
    // and, because of `true`, the one passed in, which leaves 1 for Release to give back.
    document.AttachQuery(target.Unknown(), true);
    EXPECT_EQ(target.references, 1);
    document.Release();
    EXPECT_EQ(target.references, 0);
}

}  // namespace
}  // namespace test
