// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/fake_platform.h"

namespace peldo::testing {

// Records every bound, including non-positive ones, which return 0 without consuming a draw. A
// queued draw is reduced modulo n, so 7 with n = 5 gives 2. Once the queue is empty, the
// fixed-seed generator gives a repeatable value from 0 to n-1.
int FakePlatform::randomBelow(int n)
{
    bounds.push_back(n);
    if (n <= 0)
        return 0;
    if (!draws.empty()) {
        const int v = draws.front();
        draws.pop_front();
        return v % n;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(m_generator);
}

// Records the question and runs whileConfirming before taking the answer, as events arrive while a
// modal box is open. An empty queue answers No.
bool FakePlatform::confirm(const QString& text)
{
    questions.append(text);
    if (whileConfirming)
        whileConfirming();
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace peldo::testing
