/*
 * Registers the intro film's director, whose behaviour is written inline in its header.
 */
#include "dialogue/directors/oCTSIntro.h"

RT_DEFINE_OBJECT(oCTSIntro)
