#pragma once

#include <sqlite3.h>

namespace test {

// Makes SQLite's default file system refuse to open any file while it lives, as it does when the
// process has no free file descriptor (the limit itself would also stop the sanitizers' checks).
class FilesCannotBeOpened {
public:
    FilesCannotBeOpened() : original_(sqlite3_vfs_find(nullptr)), shim_(*original_) {
        shim_.zName = "cannot-open";
        shim_.xOpen = [](sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*) {
            return SQLITE_CANTOPEN;
        };
        sqlite3_vfs_register(&shim_, 1);
    }
    ~FilesCannotBeOpened() {
        sqlite3_vfs_unregister(&shim_);
        sqlite3_vfs_register(original_, 1);
    }
    FilesCannotBeOpened(const FilesCannotBeOpened&) = delete;
    FilesCannotBeOpened& operator=(const FilesCannotBeOpened&) = delete;

private:
    sqlite3_vfs* original_;
    sqlite3_vfs shim_;
};

} // namespace test
