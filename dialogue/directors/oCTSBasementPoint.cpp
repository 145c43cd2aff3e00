/*
 * Ends the hold when timer 0 fires; other timers are ignored.
 */
#include "dialogue/directors/oCTSBasementPoint.h"

void oCTSBasementPoint::on_alarm(int n) {
  if (n != 0) return;
  cts::ReleaseHand();
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oCTSBasementPoint)
