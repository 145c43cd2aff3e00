// Falling leaves near the Hand, and the three particle set-ups: the rain curtain, falling leaves
// and dust motes, each a system with one type, streamed by an emitter object along a line.
#pragma once

#include "runtime/object.h"
#include "runtime/particles.h"

/// A leaf source: a leaf over the widened view one frame after creation and every 10 frames.
class oLeaves : public rt::Instance {
  RT_OBJECT(oLeaves, rt::Instance)
 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};

class oLeaf : public rt::Instance {
  RT_OBJECT(oLeaf, rt::Instance)
 public:
  bool fadein = true;
  rt::Colour c = 9272952;  // #787E8D
  double spd = 0.2;
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
};

/// What a particle set-up holds: its system and its one type, gone with it.
class ParticleSetup : public rt::Instance {
 public:
  rt::ParticleSystem particleSystem;
  rt::ParticleType particleSnow;
  void on_clean_up() override;
  void on_draw() override {}
};

class oParticlesSetup : public ParticleSetup {
  RT_OBJECT(oParticlesSetup, ParticleSetup)
 public:
  void on_create() override;
};

class oParticlesSetup1 : public ParticleSetup {
  RT_OBJECT(oParticlesSetup1, ParticleSetup)
 public:
  void on_create() override;
};

class oParticlesSetupDust : public ParticleSetup {
  RT_OBJECT(oParticlesSetupDust, ParticleSetup)
 public:
  void on_create() override;
};

/// The emitters: set once at creation from their set-up's system and type, then streaming.
class ParticleLine : public rt::Instance {
 public:
  double xStart = 0, yStart = 0;
  double cameraWidth = 0;
  rt::ParticleEmitter emitterSnow;
  rt::ParticleSystem system;
  void on_draw() override {}

 protected:
  /// Streams 5 particles a frame of the set-up's type along a line from x0 to x1 at y.
  void Stream(const ParticleSetup* setup, double x0, double x1, double y);
};

class oParticleSnow : public ParticleLine {
  RT_OBJECT(oParticleSnow, ParticleLine)
 public:
  void on_create() override;
};

class oParticleSnow1 : public ParticleLine {
  RT_OBJECT(oParticleSnow1, ParticleLine)
 public:
  void on_create() override;
};

class oParticleDust : public ParticleLine {
  RT_OBJECT(oParticleDust, ParticleLine)
 public:
  void on_create() override;
};
