#pragma once
// Another program holding a save database, as a second copy of the game or a backup tool
// might: an exclusive lock stops every read and write until it lets go, a write lock
// ("BEGIN IMMEDIATE") stops other writers.

#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace testing_support {

class StoreLock {
public:
    static constexpr const char* EXCLUSIVE = "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;";
    static constexpr const char* WRITE = "BEGIN IMMEDIATE";

    explicit StoreLock(const std::string& path, const char* how = EXCLUSIVE);  // fails the test if it cannot
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    void ReleaseAfter(int ms);  // from a thread of its own
    void Release();

private:
    sqlite3* _db = nullptr;
    std::mutex _mutex;
    std::thread _release;
};

}  // namespace testing_support
