// oZizCrawl: Ziz crawling beside the Hand past the gardener at her piano (see Crawler). He mirrors
// the player's left and right: his crawl plays forwards going left, backwards going right, and
// stands on its first frame while neither is held.
#pragma once

#include "chases/basement/Crawler.h"

class oZizCrawl : public Crawler {
  RT_OBJECT(oZizCrawl, Crawler)

 public:
  oZizCrawl();
  void on_create() override;

 protected:
  void Animate(bool run) override;
};
