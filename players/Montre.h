#pragma once
// The clock a deadline is read on: the steady clock in play, a fake one in tests, which then
// see what a deadline does whatever the machine's load.
#include <chrono>
#include <functional>

using Instant = std::chrono::steady_clock::time_point;
using Montre = std::function<Instant()>;
