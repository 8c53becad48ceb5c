// R26ENV is killed at random moments of its work. RIVO_KILL_ROUNDS=100 makes the long run.
#include <cstdlib>
#include <random>

#include "tests/envtool/user_profile.h"
#include "tests/support/child_process.h"

namespace test {
namespace {

constexpr int kDefaultRounds = 3;
constexpr unsigned kSeed = 26;

class Killed : public UserProfile {
protected:
    // Ten values of 2000 bytes go into each of six keys, and three files of 300,000 bytes add work
    // that a kill can interrupt. `filler` is in all of it, so a state made with 'e' can be told
    // from one made with 'n'.
    void FillProfile(const std::wstring& version, char filler) const {
        for (DWORD i = 0; i < 60; ++i) {
            Put(version + L"\\USER\\System\\Pane\\" + std::to_wstring(i % 6), std::to_wstring(i),
                Binary(std::string(2000, filler)));
            Put(version + kDiary, std::to_wstring(i), Dword(filler));
        }
        Entries files;
        for (const wchar_t* role : {L"Album", L"Menu", L"Key"})
            files.emplace_back(role, TextItem(UserFile(role, std::string(300'000, filler))));
        Put(version + kFileList, L" ", StoredRecord(files));
    }

    void SetBackup(const FileTree& files) const {
        remove_all(backup_);
        for (const auto& [name, bytes] : files) WriteBytes(backup_ / name, bytes);
        // Otherwise keys restored by the previous round would pass for this round's.
        Delete(L"26.0");
    }

    /// Starts the program and kills it `limit` milliseconds after it began to work, which is when the
    /// scratch key appears. Answers how long it worked.
    static DWORD RunFor(const wchar_t* arguments, DWORD limit) {
        const ChildProcess program{Program(), arguments};
        // The wait also ends when the program does. A scratch key left from before would start the
        // clock too early.
        while (!Exists(L"Temp") && !program.Wait(1)) {
        }
        const DWORD start = GetTickCount();
        program.Wait(limit);
        return GetTickCount() - start;
    }

    /// Every file is whole, in its earlier or its new form, and the new INI comes only with all it names.
    void ExpectEarlierOrNew(const FileTree& earlier, const FileTree& fresh) const {
        FileTree found = ReadFiles(backup_);
        const auto isAsIn = [&found](const FileTree& tree, const std::wstring& name) {
            // A name missing from the tree must be missing on disk too, so a file that did not
            // exist yet counts as being in its earlier form.
            return tree.contains(name) ? found.contains(name) && found[name] == tree.at(name)
                                       : !found.contains(name);
        };
        // A changed INI means the new backup counts, so from then on earlier forms of its files
        // are no longer accepted.
        const bool announced = !isAsIn(earlier, L"RIVO26.INI");
        for (const auto& [name, bytes] : fresh)
            EXPECT_TRUE(isAsIn(fresh, name) || (!announced && isAsIn(earlier, name))) << name;
    }
};

TEST_F(Killed, LosesNothingAndTheNextRunEndsCorrect) {
    FillProfile(L"25.0", 'e');
    // The earlier backup takes its diary from version 24 and the new one from 25, so their INI
    // files differ, which `announced` relies on.
    Put(L"24.0" + kDiary, L"v", Dword(24));
    Delete(L"25.0" + kDiary);
    Run(L"/s");
    const FileTree earlier = ReadFiles(backup_);
    FillProfile(L"25.0", 'n');
    const RegTree settings = Tree(L"25.0");
    const FileTree userFiles = ReadFiles(documents_.path());

    struct Scenario {
        const wchar_t* arguments;
        FileTree before;
        FileTree after = {};
        RegTree restored = {};
        DWORD duration = 0;
    } scenarios[] = {{L"/s", earlier}, {L"/r", {}}, {L"/r", earlier}};
    // Each case first runs to its end, for the result and duration that the killed runs are
    // measured against: a save over a backup, a restore that must save first, and a restore from a
    // backup.
    for (Scenario& undisturbed : scenarios) {
        SetBackup(undisturbed.before);
        undisturbed.duration = RunFor(undisturbed.arguments, kPatienceMs);
        undisturbed.after = ReadFiles(backup_);
        undisturbed.restored = Tree(L"26.0");
    }

    const char* asked = std::getenv("RIVO_KILL_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : kDefaultRounds;
    std::mt19937 random{kSeed};
    int interrupted = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const Scenario& scenario = scenarios[round % std::size(scenarios)];
        // A draw of 500 and a duration of 800 ms give 400 ms. The product fits a DWORD for
        // durations up to about 71 minutes.
        const DWORD moment = static_cast<DWORD>(random() % 1000) * scenario.duration / 1000;
        SCOPED_TRACE(testing::Message() << "round " << round << ", killed after " << moment << " ms");
        SetBackup(scenario.before);

        RunFor(scenario.arguments, moment);
        ExpectEarlierOrNew(scenario.before, scenario.after);
        if (ReadFiles(backup_) != scenario.after || Tree(L"26.0") != scenario.restored) ++interrupted;

        // The backup is not reset, so this run starts from whatever the kill left and must reach
        // the undisturbed result.
        Run(scenario.arguments);
        EXPECT_TRUE(ReadFiles(backup_) == scenario.after);
        EXPECT_TRUE(Tree(L"26.0") == scenario.restored);
        EXPECT_TRUE(Tree(L"25.0") == settings);
        EXPECT_TRUE(ReadFiles(documents_.path()) == userFiles);
        EXPECT_FALSE(Exists(L"Temp"));
    }
    std::printf("%d of %d kills came before the work was done\n", interrupted, rounds);
}

}  // namespace
}  // namespace test
