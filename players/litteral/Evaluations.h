#pragma once
// The seven evaluations. Each values a position for CoteMoteur, larger being better.
#include <cstdint>

#include "Damier.h"

namespace litteral {

int32_t EvalueSimplet(const Damier& p);
int32_t EvalueGusmir(const Damier& p);
int32_t EvalueHurnavi(const Damier& p);
int32_t EvalueTulvane(const Damier& p);
int32_t EvalueWelkamp(const Damier& p);
int32_t EvalueIntrospect(const Damier& p);
int32_t EvalueDorvel(const Damier& p);

// Largest / smallest column the ball can stand on after any chain of jumps (20 / -20 for the
// right / left goal). One call makes at most PORTEE_SAUTS_MAX landing jumps.
constexpr int32_t PORTEE_SAUTS_MAX = 100000;
int32_t PorteeMax(const Damier& p);
// Landing jumps made by the last PorteeMax or PorteeMin call (to observe the limit).
extern int32_t SautsDernierePortee;
int32_t PorteeMin(const Damier& p);

} // namespace litteral
