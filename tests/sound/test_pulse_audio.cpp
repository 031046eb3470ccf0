// SPDX-License-Identifier: MIT
// The audio back end against a sound server of its own (a private PulseAudio whose speaker is a
// null sink): what it plays is heard on the speaker's monitor at the file's own pitch, whatever
// the file's format; the newest cue ends the one playing; a take records the microphone, and
// the monitor of the speaker is no microphone; without a server it is silent, and the next cue
// after the server has come plays.
#include "sound/pulse_connection.h"
#include "sound/pulse_sound_input.h"
#include "sound/pulse_sound_output.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <csignal>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kids {
namespace {

constexpr int kHeardRate = 22050;

/// A private PulseAudio server with a null sink "speaker"; the program's calls reach it through
/// PULSE_SERVER.
class SoundServer {
 public:
  bool start() {
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
      return false;
    address_ = QStringLiteral("unix:") + dir_.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.path());
    server_.setProcessEnvironment(environment);
    // The server goes with the test, also when the test does not end normally.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(QStringLiteral("pulseaudio"),
                  {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes", "-L",
                   "module-null-sink sink_name=speaker", "-L",  // there before the server takes clients
                   "module-native-protocol-unix socket=" + dir_.filePath(QStringLiteral("native"))});
    for (QDeadlineTimer deadline(15000); !deadline.hasExpired(); QThread::msleep(50))
      if (QFileInfo::exists(dir_.filePath(QStringLiteral("native"))) && pactl({"info"})) {
        qputenv("PULSE_SERVER", address_.toUtf8());
        // One recorder listens to the speaker throughout: a new one may take a second or two
        // before it gives out anything. The tests listen from when it does.
        recorder_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        recorder_.start(QStringLiteral("parec"), {"--server=" + address_, "--device=speaker.monitor", "--raw",
                                                  "--format=s16le", "--channels=1",
                                                  "--rate=" + QString::number(kHeardRate), "--latency-msec=20"});
        for (QDeadlineTimer warm(10000); !warm.hasExpired();)
          if (heard(0.2, [] {}).size() > kHeardRate / 10) return true;
        return false;
      }
    return false;
  }
  ~SoundServer() {
    recorder_.kill();
    recorder_.waitForFinished();
    server_.kill();
    server_.waitForFinished();
    qunsetenv("PULSE_SERVER");
  }
  bool pactl(const QStringList& arguments) const {
    QProcess process;
    process.start(QStringLiteral("pactl"), QStringList{"--server=" + address_} + arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }
  /// What the speaker gives out from when `during` starts until `seconds` later.
  std::vector<std::int16_t> heard(double seconds, const std::function<void()>& during) {
    recorder_.readAllStandardOutput();  // what came before
    QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
    during();
    QByteArray bytes;
    while (!deadline.hasExpired()) {
      recorder_.waitForReadyRead(20);
      bytes += recorder_.readAllStandardOutput();
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size() / 2));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
  }
  QString filePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  QString address_;
  QProcess server_;
  QProcess recorder_;
};

/// The stretch of `samples` between the first and the last loud sample: how long it lasts and
/// the pitch of its first and last 0.1 s.
struct Sound {
  double seconds = 0;
  double firstHz = 0, lastHz = 0;
};

double pitch(const std::int16_t* samples, std::size_t count) {
  int crossings = 0;
  for (std::size_t i = 1; i < count; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings / 2.0 / (double(count) / kHeardRate);
}

Sound soundIn(const std::vector<std::int16_t>& samples) {
  constexpr int kLoud = 3000;
  const auto loud = [](std::int16_t s) { return std::abs(int(s)) > kLoud; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  if (first == samples.end()) return {};
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  const std::size_t count = static_cast<std::size_t>(last - first);
  const std::size_t tenth = std::min<std::size_t>(count, kHeardRate / 10);
  return {double(count) / kHeardRate, pitch(&*first, tenth), pitch(&*(last - static_cast<std::ptrdiff_t>(tenth)), tenth)};
}

/// A WAV file of a tone at half of full scale in the given format (1 PCM, 3 float).
QByteArray toneWav(int format, int bits, int channels, int rate, double hz, double seconds) {
  QByteArray sound;
  QDataStream out(&sound, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.setFloatingPointPrecision(QDataStream::SinglePrecision);
  const int frames = static_cast<int>(seconds * rate);
  for (int i = 0; i < frames; ++i) {
    const double value = 0.5 * std::sin(2 * std::numbers::pi * hz * i / rate);
    for (int c = 0; c < channels; ++c) {
      if (format == 3) out << float(value);
      else if (bits == 8) out << quint8(std::lround(128 + 127 * value));
      else if (bits == 16) out << qint16(std::lround(32767 * value));
      else {
        const qint32 v = static_cast<qint32>(std::lround(8388607 * value));
        out << quint8(v & 0xff) << quint8((v >> 8) & 0xff) << quint8((v >> 16) & 0xff);
      }
    }
  }
  QByteArray file;
  QDataStream header(&file, QIODevice::WriteOnly);
  header.setByteOrder(QDataStream::LittleEndian);
  const int frameBytes = channels * bits / 8;
  header.writeRawData("RIFF", 4);
  header << quint32(36 + sound.size());
  header.writeRawData("WAVEfmt ", 8);
  header << quint32(16) << quint16(format) << quint16(channels) << quint32(rate) << quint32(rate * frameBytes)
         << quint16(frameBytes) << quint16(bits);
  header.writeRawData("data", 4);
  header << quint32(sound.size());
  return file + sound;
}

class PulseAudio : public testing::Test {
 protected:
  void SetUp() override {
    if (!server.start()) GTEST_SKIP() << "no pulseaudio or parec (tools/install-deps.sh --tests installs them)";
  }
  QString file(const QString& name, const QByteArray& bytes) const {
    QFile out(server.filePath(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return out.fileName();
  }

  SoundServer server;
};

TEST_F(PulseAudio, PlaysEveryFormatAtItsOwnPitch) {
  const struct {
    const char* what;
    int format, bits, channels, rate;
    double hz;
  } cases[] = {
      {"16-bit mono, as the recordings", 1, 16, 1, 22050, 440},
      {"8-bit stereo", 1, 8, 2, 8000, 330},
      {"24-bit stereo", 1, 24, 2, 48000, 550},
      {"32-bit float", 3, 32, 1, 44100, 660},
  };
  PulseSoundOutput output(std::make_shared<PulseConnection>(QStringLiteral("test")));
  for (const auto& c : cases) {
    const QString path = file(QStringLiteral("tone.wav"), toneWav(c.format, c.bits, c.channels, c.rate, c.hz, 0.5));
    const Sound sound = soundIn(server.heard(1.2, [&] { output.play(path); }));
    EXPECT_NEAR(sound.seconds, 0.5, 0.1) << c.what;
    EXPECT_NEAR(sound.firstHz, c.hz, c.hz * 0.05) << c.what;
  }
}

TEST_F(PulseAudio, TheNewestCueEndsTheOnePlaying) {
  const QString longTone = file(QStringLiteral("long.wav"), toneWav(1, 16, 1, 22050, 440, 3.0));
  const QString shortTone = file(QStringLiteral("short.wav"), toneWav(1, 16, 1, 22050, 880, 0.3));
  const QString notSound = file(QStringLiteral("words.wav"), "these are words, not a recording");
  const struct {
    const char* what;
    QString next;
    double seconds;  ///< of sound heard in all
    double lastHz;
  } cases[] = {
      {"a cue", shortTone, 0.6, 880},
      {"a cue without a file", QString(), 0.3, 440},
      {"a file that is no recording", notSound, 0.3, 440},
  };
  PulseSoundOutput output(std::make_shared<PulseConnection>(QStringLiteral("test")));
  for (const auto& c : cases) {
    const Sound sound = soundIn(server.heard(2.0, [&] {
      output.play(longTone);
      QThread::msleep(300);
      output.play(c.next);
    }));
    EXPECT_NEAR(sound.seconds, c.seconds, 0.15) << c.what;
    EXPECT_NEAR(sound.firstHz, 440, 22) << c.what;
    EXPECT_NEAR(sound.lastHz, c.lastHz, c.lastHz * 0.05) << c.what;
  }
}

TEST_F(PulseAudio, ATakeRecordsTheMicrophoneAndAMonitorIsNone) {
  PulseSoundInput input(std::make_shared<PulseConnection>(QStringLiteral("test")));
  EXPECT_FALSE(input.available());  // only the monitor of the speaker
  ASSERT_TRUE(server.pactl({"load-module", "module-sine-source", "source_name=microphone", "frequency=440"}));
  ASSERT_TRUE(server.pactl({"set-default-source", "microphone"}));
  EXPECT_TRUE(input.available());
  ASSERT_TRUE(input.start());
  // A sine source, unlike a microphone, gives out its sound in blocks of two seconds, each as
  // it begins: a take of 2.3 s holds one or two of them.
  QThread::msleep(2300);
  const Pcm take = input.stop();
  EXPECT_EQ(take.sampleRate, PulseSoundInput::kSampleRate);
  EXPECT_GE(take.seconds(), 1.9);
  EXPECT_LE(take.seconds(), 4.1);
  EXPECT_NEAR(pitch(take.samples.data(), take.samples.size()), 440, 22);
}

TEST_F(PulseAudio, WithoutAServerItIsSilentAndTheNextCueAfterItCameIsHeard) {
  const QByteArray address = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", "unix:" + server.filePath(QStringLiteral("nowhere")).toUtf8());
  auto connection = std::make_shared<PulseConnection>(QStringLiteral("test"));
  PulseSoundOutput output(connection);
  PulseSoundInput input(connection);
  const QString tone = file(QStringLiteral("tone.wav"), toneWav(1, 16, 1, 22050, 440, 0.5));
  EXPECT_EQ(soundIn(server.heard(1.0, [&] { output.play(tone); })).seconds, 0);
  EXPECT_FALSE(input.available());
  EXPECT_FALSE(input.start());
  qputenv("PULSE_SERVER", address);
  EXPECT_NEAR(soundIn(server.heard(1.2, [&] { output.play(tone); })).seconds, 0.5, 0.1);
}

}  // namespace
}  // namespace kids
