// oHandCrawl: the Hand crawling past Rida at her piano (see Crawler). Taken out of play (`idle`)
// it always counts as hidden.
#pragma once

#include "chases/basement/Crawler.h"

class oHandCrawl : public Crawler {
  RT_OBJECT(oHandCrawl, Crawler)

 public:
  bool idle = false;  // out of play: always hidden

  oHandCrawl();
  void on_create() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  bool Hides() const override;
  void Animate(bool run) override;
  bool SetField(std::string_view field, const ActorFieldValue& value) override;
};
