#pragma once
// A full disk on purpose: a limit on the size of any file the process writes
// (RLIMIT_FSIZE), with SIGXFSZ ignored so that a write past the limit fails
// with EFBIG instead of killing the process. In this process while an object
// lives, or in a voltrix-cli child from its start.

#include <QtGlobal>

class QProcess;

class LimiteTamano {
public:
    explicit LimiteTamano(qint64 bytes);
    ~LimiteTamano(); // the earlier limit and signal action come back
    LimiteTamano(const LimiteTamano&) = delete;
    LimiteTamano& operator=(const LimiteTamano&) = delete;

    // Applies the limit to `p`'s child before it runs its program.
    static void enHijo(QProcess& p, qint64 bytes);

private:
    unsigned long long m_antes[2] = {0, 0}; // rlim_cur, rlim_max
    void (*m_senal)(int) = nullptr;
};
