/*
 * Holds a lock through an SQLite connection of its own, whose transaction stays open until Release
 * commits and closes it.
 */
#include "support/StoreLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>

namespace testing_support {

StoreLock::StoreLock(const std::string& path, const char* how) {
    sqlite3_open(path.c_str(), &_db);
    EXPECT_EQ(sqlite3_exec(_db, how, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(_db);
}

StoreLock::~StoreLock() {
    // The thread uses this object's mutex and handle, so it must end before they are destroyed.
    if (_release.joinable()) _release.join();
    Release();
}

void StoreLock::ReleaseAfter(int ms) {
    _release = std::thread([this, ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        Release();
    });
}

void StoreLock::Release() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_db == nullptr) return;
    sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(_db);
    _db = nullptr;
}

}  // namespace testing_support
