#include "assets/generator/SoundArt.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/generator/FixedMath.h"
#include "assets/generator/Noise.h"

namespace assetgen {
namespace {

constexpr double kRate = 44100.0;
constexpr int kExplosionFrames = 13312;
constexpr int kSplashFrames = 926;
constexpr double kSplashSeconds = kSplashFrames / kRate;
// A hit starts both on the same sample: while the splash lasts, its peak and the explosion's
// held-down start add up to less than full scale.
constexpr double kSplashPeak = 0.6;
constexpr double kExplosionPeak = 0.89;
constexpr double kOnsetGain = 0.38;
// The explosion's mix: rumble and thump below 200 Hz, the roar where small speakers play.
constexpr double kRumble = 1.2;
constexpr double kRoar = 3.5;
constexpr double kThump = 0.6;

double WhiteNoise(int index, std::uint32_t seed) { return HashUnit(index, 0, seed) * 2.0 - 1.0; }

// Scales the signal to the given peak (below full scale, so nothing clips) and fades the last
// fadeFrames to silence, so the sound ends without a click.
Sound Finish(std::vector<double> signal, int channels, double peak, int fadeFrames) {
  const int frames = static_cast<int>(signal.size()) / channels;
  for (int frame = frames - fadeFrames; frame < frames; ++frame) {
    const double gain = static_cast<double>(frames - 1 - frame) / fadeFrames;
    for (int c = 0; c < channels; ++c) {
      signal[static_cast<std::size_t>(frame * channels + c)] *= gain;
    }
  }
  double loudest = 0.0;
  for (const double s : signal) {
    loudest = std::fabs(s) > loudest ? std::fabs(s) : loudest;
  }
  Sound sound{channels, 44100, {}};
  sound.samples.reserve(signal.size());
  for (const double s : signal) {
    sound.samples.push_back(static_cast<std::int16_t>(std::floor(s / loudest * peak * 32767.0 + 0.5)));
  }
  return sound;
}

}  // namespace

Sound MakeExplosion() {
  std::vector<double> signal(kExplosionFrames);
  double low1 = 0.0, low2 = 0.0, thumpPhase = 0.0, roarLow = 0.0, roarBand = 0.0;
  for (int i = 0; i < kExplosionFrames; ++i) {
    const double t = i / kRate;
    // The blast starts bright and darkens as it rolls away.
    const double cutoff = 0.45 * Exp(-t / 0.045) + 0.025;
    low1 += cutoff * (WhiteNoise(i, 101) - low1);
    low2 += cutoff * (low1 - low2);
    const double rumble = low2 * Exp(-t / 0.085) * 3.0;
    // The roar that small speakers carry: noise through a band-pass falling from 2.4 kHz to 450 Hz.
    const double centre = 450.0 + 1950.0 * Exp(-t / 0.07);
    const double tune = 2.0 * Sine(kPi * centre / kRate);
    roarBand += tune * (WhiteNoise(i, 107) - roarLow - 0.8 * roarBand);
    roarLow += tune * roarBand;
    const double roar = roarBand * (0.75 * Exp(-t / 0.06) + 0.25 * Exp(-t / 0.16));
    double crackle = 0.0;
    if (t < 0.16 && HashUnit(i, 1, 103) < 0.006) {
      crackle = WhiteNoise(i, 105) * 0.6 * Exp(-t / 0.06);
    }
    const double frequency = 38.0 + 72.0 * Exp(-t / 0.035);
    thumpPhase += 2.0 * kPi * frequency / kRate;
    const double thump = Sine(thumpPhase) * Exp(-t / 0.09);
    // Held down while the splash plays, so the two sounds of a hit stay within full scale together.
    const double onset =
        t < kSplashSeconds
            ? kOnsetGain * t / kSplashSeconds
            : kOnsetGain + (1.0 - kOnsetGain) * SmoothStep(0.0f, 0.012f, static_cast<float>(t - kSplashSeconds));
    signal[static_cast<std::size_t>(i)] = onset * (kRumble * rumble + kRoar * roar + crackle + kThump * thump);
  }
  return Finish(std::move(signal), 1, kExplosionPeak, 900);
}

Sound MakeSplash() {
  std::vector<double> signal(static_cast<std::size_t>(kSplashFrames) * 2);
  for (int channel = 0; channel < 2; ++channel) {
    double low = 0.0, band = 0.0, phase = 0.0;
    const auto seed = static_cast<std::uint32_t>(111 + channel);
    for (int i = 0; i < kSplashFrames; ++i) {
      const double t = i / kRate;
      const double noise = WhiteNoise(i, seed);
      low += 0.35 * (noise - low);
      band += 0.08 * (low - band);
      const double hiss = (low - band) * (t < 0.001 ? t / 0.001 : 1.0) * Exp(-t / 0.007);
      // The drop of water closing over itself: a quick falling tone.
      phase += 2.0 * kPi * (520.0 - 9000.0 * t) / kRate;
      const double bloop = Sine(phase) * Exp(-t / 0.006) * (t < 0.0015 ? t / 0.0015 : 1.0);
      signal[static_cast<std::size_t>(i * 2 + channel)] = (channel == 0 ? 1.0 : 0.85) * hiss + 0.35 * bloop;
    }
  }
  return Finish(std::move(signal), 2, kSplashPeak, 120);
}

Sound MakeClick() {
  constexpr int kFrames = 12544;
  std::vector<double> signal(kFrames);
  double high = 0.0, previous = 0.0, phaseA = 0.0, phaseB = 0.0;
  for (int i = 0; i < kFrames; ++i) {
    const double t = i / kRate;
    const double noise = WhiteNoise(i, 121);
    high = 0.6 * (high + noise - previous);
    previous = noise;
    const double tick = high * Exp(-t / 0.0009);
    phaseA += 2.0 * kPi * 3100.0 / kRate;
    phaseB += 2.0 * kPi * 1650.0 / kRate;
    const double snap = Sine(phaseA) * Exp(-t / 0.0025);
    // The body of the switch ringing on after the snap.
    const double ring = Sine(phaseB) * (0.35 * Exp(-t / 0.012) + 0.05 * Exp(-t / 0.07));
    signal[static_cast<std::size_t>(i)] = (0.8 * tick + 0.6 * snap + ring) * (t < 0.0002 ? t / 0.0002 : 1.0);
  }
  return Finish(std::move(signal), 1, 0.6, 900);
}

}  // namespace assetgen
