#include <gtest/gtest.h>

#include <functional>

#include "AppTest.h"
#include "app/SaveDigest.h"
#include "app/TextUtils.h"

namespace {

// A save like the pet's: a file whose contents are vouched for by a digest in the store.
constexpr const char* kKey = "petStatsStringHash";

class AtomicSave : public AppTest {
protected:
    // Every write from the n-th on fails (0 is the first): the process was killed just before it, or the
    // disk filled up for good.
    void killBeforeWrite(int n) {
        engine::files::setWriteFault([n, count = 0](const std::string&) mutable { return count++ >= n; });
    }
    // Only the n-th write fails.
    void failWrite(int n) {
        engine::files::setWriteFault([n, count = 0](const std::string&) mutable { return count++ == n; });
    }
    bool save(const std::string& stats) {
        return saves::writeFileWithDigest(path("pet.plist"), "stats=" + stats, kKey, stats);
    }
    // What the next start finds: the stats, when the digest vouches for them.
    std::string load() {
        std::string file = util::readFile(path("pet.plist"));
        std::string stats = file.rfind("stats=", 0) == 0 ? file.substr(6) : "";
        return saves::vouches(kKey, stats) ? stats : "rejected";
    }
    static constexpr int kWrites = 3;  // the staged digest, the file, the digest made current
};

TEST_F(AtomicSave, ACompleteSaveIsVouchedForAndAnEditIsNot) {
    ASSERT_TRUE(save("1010025100"));
    restart();
    EXPECT_EQ(load(), "1010025100");
    EXPECT_FALSE(engine::store::has(std::string(kKey) + "Staged"));
    put("pet.plist", "stats=40010025100");
    restart();
    EXPECT_EQ(load(), "rejected");
}

TEST_F(AtomicSave, AKillAtAnyStepLeavesTheOldStateOrTheNew) {
    for (int first = 0; first <= kWrites; ++first) {
        for (int second = 0; second <= kWrites; ++second) {
            SCOPED_TRACE(testing::Message() << "killed before write " << first << ", then " << second);
            engine::files::setWriteFault(nullptr);
            engine::files::remove(path("pet.plist"));
            engine::store::erase(kKey);
            ASSERT_TRUE(save("A"));

            killBeforeWrite(first);
            save("B");
            engine::files::setWriteFault(nullptr);
            restart();
            std::string after = load();
            ASSERT_TRUE(after == "A" || after == "B") << after;

            // The start that found it saves again and is killed too: nothing it had may be lost.
            killBeforeWrite(second);
            save("C");
            engine::files::setWriteFault(nullptr);
            restart();
            std::string last = load();
            EXPECT_TRUE(last == after || last == "C") << after << " then " << last;
        }
    }
}

TEST_F(AtomicSave, SavingWhatIsSavedWritesNothingAndStaysVouchedFor) {
    ASSERT_TRUE(save("A"));
    killBeforeWrite(0);
    EXPECT_TRUE(save("A"));
    EXPECT_FALSE(save("B"));
    engine::files::setWriteFault(nullptr);
    restart();
    EXPECT_EQ(load(), "A");
    EXPECT_FALSE(engine::store::has(std::string(kKey) + "Staged"));
}

TEST_F(AtomicSave, EachFailedWriteIsReportedAndLosesNothing) {
    for (int n = 0; n < kWrites; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n << " fails");
        engine::files::setWriteFault(nullptr);
        ASSERT_TRUE(save("A"));
        failWrite(n);
        bool reported = save("B");
        // Only the last write may fail without losing the new file: the staged digest still vouches for it.
        EXPECT_EQ(reported, n == kWrites - 1);
        engine::files::setWriteFault(nullptr);
        std::string now = load();
        EXPECT_EQ(now, reported ? "B" : "A");
        restart();
        EXPECT_EQ(load(), now);
    }
}

}  // namespace
