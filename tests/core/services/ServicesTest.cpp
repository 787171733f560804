/*
 * Checks the service host, its task chains, the logger and the byte storage against a running
 * runtime. Probe services and task handlers write to one shared string, which turns run, pulse and
 * shutdown order into a text comparison. Installers are added to the host first and take effect
 * only in later frames, so tests step the runtime before asking for a service.
 */
#include <thread>

#include "core/services/AsyncTask.h"
#include "core/services/bytes/ByteConverter.h"
#include "core/services/bytes/ByteStorage.h"
#include "core/services/overlay/GraphStyle.h"
#include "engine/base/Files.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Renderer.h"
#include "protocol/Login.pb.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

using namespace Korvane::Framework;
using namespace Korvane::Service::ByteStorage;
using testing::Contains, testing::HasSubstr;

namespace {

// Marks are "+" for run, "." for pulse, "-" for terminate and "!" for the shutdown hook. The
// string outlives a test, so the fixture clears it.
std::string calls;

struct Probe : IService {
    Probe(std::string id, bool getsReady) : id(std::move(id)), getsReady(getsReady) {}
    std::string Id() const override { return id; }
    void Run(IServiceRunner& runner) override {
        calls += "+" + id;
        // Without this call the service has been started but is neither pulsed nor found by
        // GetService.
        if (getsReady) runner.Ready();
    }
    void Pulse(float) override { calls += "." + id; }
    void Terminate() override { calls += "-" + id; }

    std::string id;
    bool getsReady;
};

/// Each `Kind` is a service type of its own.
template <int Kind>
struct ProbeInstaller : ServiceInstaller<ProbeInstaller<Kind>> {
    explicit ProbeInstaller(std::string id, bool getsReady = true) : probe(std::make_shared<Probe>(id, getsReady)) {}
    std::shared_ptr<IService> Create() override { return probe; }
    // The installer shares the probe with the test, which can then check that the service it finds
    // is this very object.
    std::shared_ptr<Probe> probe;
};

struct Steps : AsyncTask {
    Steps(int count, bool onThread) : left(count) { canRunOnThread_ = onThread; }
    // Done at the `count`-th question: a count of 2 answers false, then true. The thread that
    // asked last is remembered, to tell the worker from the game thread.
    bool IsDone() override {
        thread = std::this_thread::get_id();
        return --left <= 0;
    }
    int left;
    std::thread::id thread;
};

struct ServicesTest : RuntimeTest {
    ServicesTest() { calls.clear(); }

    // Taken by reference because a handler run during Step changes it; a copy would loop forever.
    void StepUntil(const bool& done) {
        while (!done) Step();
    }

    ByteStorage& RunStorage() {
        host->Object().Add<ByteStorageInstaller>();
        // The installer needs these frames before the service can be found.
        Step(2);
        return dynamic_cast<ByteStorage&>(*ServiceCenter::GetService<IByteStorage>());
    }

    // Members are built before the constructor's body runs, so the host exists before `calls` is
    // cleared.
    Ref<ServiceCenter> host = Spawn<ServiceCenter>();
};

TEST_F(ServicesTest, ServicesRunInOrderAndArePulsedAndEndedInReverse) {
    host->Object().Add<ProbeInstaller<0>>("a"); // Its id is taken by the time that its turn comes.
    host->Object().Add<ProbeInstaller<1>>("c");
    host->Object().Add<ProbeInstaller<2>>("b", false);
    const auto winner = host->Object().Add<ProbeInstaller<3>>("a")->probe;
    // Adding an installer starts nothing yet.
    EXPECT_FALSE(ServiceCenter::GetService("a"));
    Step(3);
    EXPECT_EQ(ServiceCenter::GetService("a"), winner);
    // "b" was run, as its "+b" shows, but never reported ready.
    EXPECT_FALSE(ServiceCenter::GetService("b"));
    // Installers leave the host once they have done their work.
    EXPECT_FALSE(host->Object().Get<ServiceInstallerBase>());

    // The mark "!c" shows that index 1 leads to "c" here, past the unready "b", and that the hook
    // runs just before Terminate.
    host->_GetRunnerByIndex(1)->OnShutdown = [](IService& service) { calls += "!" + service.Id(); };
    host->Object().DestroyNow();
    // Services start in the order of their ids, not in that of the Add calls. Pulses and ends go
    // backwards, and "b", never pulsed, is still terminated.
    EXPECT_EQ(calls, "+a+b+c.c.a!c-c-b-a");
    EXPECT_THROW(ServiceCenter::GetService("a"), std::logic_error);
}

TEST_F(ServicesTest, ASecondHostFailsAndLeavesTheFirstAlone) {
    expectedErrors = 1;
    const auto second = Spawn<ServiceCenter>();
    second->Object().Add<ProbeInstaller<0>>("a");
    Step(3);
    // Destroying the failed second host must not clear the registration of the first.
    second->Object().DestroyNow();
    EXPECT_EQ(ServiceCenter::Center(), host);
    EXPECT_EQ(calls, "");
}

TEST_F(ServicesTest, AFailingActionDropsTheRestOfItsBatchOnly) {
    expectedErrors = 1;
    // A missing action is refused at the call, not later in the frame.
    EXPECT_THROW(host->_RunOnGameThread(nullptr), std::invalid_argument);
    host->_RunOnGameThread([] { calls += "1"; });
    // The throw costs "2", which waits in the same batch. "3" comes in the next frame's batch and
    // runs.
    host->_RunOnGameThread([] { throw std::runtime_error("broken"); });
    host->_RunOnGameThread([] { calls += "2"; });
    Step();
    host->_RunOnGameThread([] { calls += "3"; });
    Step();
    EXPECT_EQ(calls, "13");
}

TEST_F(ServicesTest, AChainPassesValuesOnAndSplicesInTheTasksThatHandlersAnswer) {
    // Writes the incoming value, or 0 if there is none, and passes 7 on to the next handler.
    const auto note = [](const char* text) {
        return [text](AsyncTask& task) {
            calls += text + std::to_string(task.Result.Or(0));
            return 7;
        };
    };
    const auto running = std::make_shared<Steps>(30, true);
    running->Start(*host);
    std::make_shared<Steps>(2, false)
        ->Then(note("a"))
        ->Then([&](AsyncTask&) { return std::make_shared<Steps>(2, false)->Then(note("b")); })
        ->Then(note("c"))
        ->Then([&](AsyncTask&) { return running; })
        ->Then(note("d"))
        ->Then(note("e"))
        ->Start(*host);
    Step(25);
    EXPECT_EQ(calls, "a0b0c7");
    Step(15);
    EXPECT_EQ(calls, "a0b0c7d0e7");
    // Once it has answered true it is not asked again, or the count would fall below zero.
    EXPECT_EQ(running->left, 0);
    // The task may run on a thread, but multithreading was not switched on for the host.
    EXPECT_EQ(running->thread, std::this_thread::get_id());
}

TEST_F(ServicesTest, TheWorkerFinishesAFailingTaskAndEndsWithItsHost) {
    const LogCapture log;
    host->UseMultithreading = true;
    // This task cannot finish within the test, so the worker must be able to stop with work left
    // over.
    std::make_shared<Steps>(INT_MAX, true)->Start(*host);
    const auto failing = std::make_shared<Steps>(INT_MAX, true);
    // The throw ends this task early, is logged, and lets the chain go on to the next handler.
    failing->progress = [](AsyncTask&) { throw std::runtime_error("broken"); };
    const auto sound = std::make_shared<Steps>(100, true);
    bool done = false;
    failing->Then([&](AsyncTask&) { return sound; })->Then([&](AsyncTask&) { return done = true; })->Start(*host);
    StepUntil(done);
    host->Object().DestroyNow();
    EXPECT_NE(sound->thread, std::this_thread::get_id());
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("broken")));
}

TEST_F(ServicesTest, ALoggerAppendsItsLinesToItsFileOnlyWhenAsked) {
    Logger<IByteStorage> logger(LogType::MIXED, LogLevel::VERBOSE, true);
    LoggerBase consoleOnly(logger.name, LogType::CONSOLE, LogLevel::VERBOSE, true);
    logger.fileMessages = consoleOnly.fileMessages = {"line"};
    logger._Dispose();
    consoleOnly._Dispose();
    // Disposing again appends the same messages again, hence the entry twice. The console logger
    // has the same name but adds nothing to the file.
    logger._Dispose();
    const std::string entry = std::string(64, '=') + "\nline\n";
    EXPECT_EQ(engine::ReadFile(folder.Path() / "Korvane.Service.ByteStorage.log"), entry + entry);
    EXPECT_THROW(Logger<IByteStorage>(LogType::FILE, LogLevel::VERBOSE, true), std::logic_error);
}

TEST_F(ServicesTest, SliceSizesArePowersOfTwoOrRangeErrors) {
    // Even a small size is refused while no storage is running.
    EXPECT_THROW(ByteStorage::GetProperSize(1), std::out_of_range);
    ByteArray& slice = RunStorage().Block(0).Header();
    // 0 gives the smallest size, 32; 33 is rounded up to 64; 1 << 30 is the largest size allowed.
    for (const auto& [size, proper] : {std::pair{0, 32}, {32, 32}, {33, 64}, {1 << 30, 1 << 30}}) {
        EXPECT_EQ(ByteStorage::GetProperSize(size), proper);
    }
    for (const int size : {-1, (1 << 30) + 1}) {
        EXPECT_THROW(ByteStorage::GetProperSize(size), std::out_of_range);
        EXPECT_THROW(slice.SetSize(size), std::out_of_range);
    }
}

TEST_F(ServicesTest, ARecordTrimsItsSliceAndNeverOverrunsIt) {
    ByteBlock& block = RunStorage().Block(0);
    ByteArray& slice = block.Header();
    R2C_Login record;
    // 98 characters plus the field's tag and length make at least 100 bytes, too many for the
    // limit of 50. The failed write must leave the slice writable.
    record.set_address(std::string(98, 'a'));
    EXPECT_THROW(ByteConverter::ProtoBufToByteArray(record, slice, 50), std::out_of_range);
    EXPECT_FALSE(slice.IsReadOnly());

    ByteConverter::ProtoBufToByteArray(record, slice, slice.Total());
    EXPECT_EQ(slice.Total(), 128);
    // The slice shrinks to the next power of two, 128, and the rest of the 65536 bytes becomes a
    // slice of its own starting there.
    EXPECT_EQ(block.Slices().at(128).Total(), 65536 - 128);
    EXPECT_EQ(ByteConverter::ByteArrayToProtoBuf<R2C_Login>(slice, 0, slice.Size()).address(), record.address());
    // 50 bytes lie within the slice but cut the record short, so parsing fails. Starting at 100
    // the same count would end at 150, past the 128, which is a range error instead.
    EXPECT_THROW(ByteConverter::ByteArrayToProtoBuf<R2C_Login>(slice, 0, 50), std::invalid_argument);
    EXPECT_THROW(ByteConverter::ByteArrayToProtoBuf<R2C_Login>(slice, 100, 50), std::out_of_range);
    EXPECT_THROW(ByteConverter::ProtoBufToByteArray(record, slice, 129), std::out_of_range);
}

TEST_F(ServicesTest, ClickingATitleOpensTheServicesGraphBelowIt) {
    using Kind = engine::InputEvent::Kind;
    host->ShowGraph = true;
    host->Object().Add<ByteStorageInstaller>();
    host->Object().Add<ProbeInstaller<0>>("probe");
    Step(2);
    ByteArray& slice = ServiceCenter::GetService<ByteStorage>()->Block(0).Header();
    slice.SetSize(16384);
    slice.Submit();
    slice.Retain();

    const auto shows = [&](int x, int yDown, Color color) {
        // The captured picture counts its rows from the bottom, while the checks give the distance
        // from the top edge.
        const int top = static_cast<int>(options.screenSize.y) - 1;
        return engine::Renderer::Get().Capture().At(x, top - yDown).ToHex() == color.ToHex();
    };
    EXPECT_TRUE(shows(20, 70, GraphStyle::LightGrayColor));

    // The pointer goes 20 below the top edge, onto the title. The press carries no position and
    // uses this one.
    runtime->Inputs().Push({Kind::Move, {20, options.screenSize.y - 20}});
    runtime->Inputs().Push({Kind::Press});
    Step(4);
    // The same spot was light gray before the click; light gray now appears further down, below
    // the opened graph.
    EXPECT_TRUE(shows(20, 70, GraphStyle::GreenColor));
    EXPECT_TRUE(shows(20, 90, GraphStyle::RedColor));
    EXPECT_TRUE(shows(20, 110, GraphStyle::LightGrayColor));
}

} // namespace
