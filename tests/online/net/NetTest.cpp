/*
 * Checks the message protocol from its bytes up to live connections. The Framing tests pin down
 * the layout of frames and streams; the Tcp tests run a real server and clients over loopback,
 * through cut streams, malformed input, a failed accept and many clients at once. Network events
 * arrive on other threads, so handlers and the logger only append lines to a Journal, and the test
 * thread waits there for a number of lines before it compares them.
 */
#include "framework/io/IOErrors.h"
#include "framework/io/XmlDocument.h"
#include "online/net/Client.h"
#include "online/net/Framing.h"
#include "online/net/Logger.h"
#include "online/net/Server.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Thalor::Net {
namespace {

using Framework::IO::DataFormatError;
using testing::ElementsAre;
using testing::StartsWith;

/// Lines written by any thread.
class Journal {
public:
    void Add(std::string_view line)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Lines.emplace_back(line);
        m_Grew.notify_all();
    }

    // Returns a copy of the lines once there are at least count of them, or after 30 s with
    // whatever has come. The result can thus be shorter or longer than count, and a count of 0
    // returns at once.
    std::vector<std::string> Await(size_t count)
    {
        std::unique_lock lock(m_Mutex);
        m_Grew.wait_for(lock, std::chrono::seconds(30), [&] { return m_Lines.size() >= count; });
        return m_Lines;
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Grew;
    std::vector<std::string> m_Lines;
};

// Warnings, errors and plain messages all land in one list, so a test can check their text and
// order but not their severity.
struct JournalLogger : ILogger, Journal {
    void LogError(const std::exception& exception) override { Add(exception.what()); }
    void LogError(std::string_view text) override { Add(text); }
    void LogWarning(std::string_view text) override { Add(text); }
    void LogMessage(std::string_view text) override { Add(text); }
};

std::string TextOf(const Message& message)
{
    const auto* text = dynamic_cast<const TextMessage*>(&message);
    return text ? text->Text.value_or("<none>") : "<bye>";
}

class Tcp : public testing::Test {
protected:
    Tcp()
    {
        Logger::ReplaceInstance(Logged);
        Host.LocalAddress = IPAddress::Loopback();
    }
    // The logger is shared by the whole process, so it is reset here, before the members are
    // destroyed.
    ~Tcp() override { Logger::ReplaceInstance(nullptr); }

    void StartRecordingServer()
    {
        // The worker's own handlers are attached before its "+" line is written, so whoever has
        // seen that line knows that later messages will be heard.
        Host.ClientConnected.Add([this](Server&, ServerWorker& worker) {
            worker.Message.Add([this](Worker&, const Message& message) { Heard.Add(TextOf(message)); });
            worker.Closed.Add([this](Worker& closed) { Heard.Add(closed.Exception() ? "failed" : "closed"); });
            Heard.Add("+" + worker.Name);
        });
        Host.ClientDisconnected.Add([this](Server&, ServerWorker& worker) { Heard.Add("-" + worker.Name); });
        // Port 0 lets the system pick a free port, which the tests then read from Host.Port().
        Host.Start(0, 8);
    }

    const Worker::Translator Translator = std::make_shared<DefaultMessageTranslator>();
    const std::shared_ptr<JournalLogger> Logged = std::make_shared<JournalLogger>();
    Journal Heard;
    // Declared last and so destroyed first, while the Journal that its handlers write to still
    // exists.
    Server Host{Translator, 64};
};

TEST(Framing, MessagesHaveTheirAgreedBytes)
{
    // A frame is a 4 byte size and a 4 byte type, both little endian, then the payload. The size
    // leaves out the 8 header bytes: "hi" counts 4, for a presence byte, a length byte and two
    // letters. An empty text is a lone 0 with no length after it.
    EXPECT_EQ(Frame(DisconnectMessage()), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Frame(TextMessage("hi")), (Bytes{4, 0, 0, 0, 1, 0, 0, 0, 1, 2, 'h', 'i'}));
    EXPECT_EQ(Frame(TextMessage("")), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0}));
    const Bytes longOne = Frame(TextMessage(std::string(200, 'x')));
    // The length is written in groups of 7 bits, lowest first, with the top bit set while more
    // follow: 200 = 72 + 1 * 128, hence 0x48 | 0x80 = 0xC8 and then 0x01. It starts at 9, after
    // the header and the presence byte.
    EXPECT_THAT(std::span(longOne).subspan(9, 2), ElementsAre(0xC8, 0x01));

    // The header counts bytes, not letters, and may be read from the middle of what arrived.
    Bytes two = Frame(TextMessage("سلام"));
    const Bytes second = Frame(DisconnectMessage());
    two.insert(two.end(), second.begin(), second.end());
    MessageHeader header;
    header.ReadFrom(two, 0);
    // One presence byte, one length byte, and four letters of two UTF-8 bytes each.
    EXPECT_EQ(header.SizeInBytes, 1 + 1 + 8);
    EXPECT_EQ(header.Type, MessageType::Text);
    header.ReadFrom(two, two.size() - second.size());
    EXPECT_EQ(header.Type, MessageType::Disconnect);
    EXPECT_EQ(header.SizeInBytes, 1);
    EXPECT_EQ(DefaultMessageTranslator().Translate(2), nullptr);
}

TEST(Framing, AStreamReadsBackItsValuesAndRefusesWhatIsNotThere)
{
    MessageStream stream;
    EXPECT_THROW(stream.Write(1), std::logic_error);
    EXPECT_THROW(stream.ReadByte(), std::logic_error);
    stream.CanRead = stream.CanWrite = true;

    Framework::IO::XmlDocument document;
    document.LoadXml("<a><b>1</b></a>");
    stream.Write(u"س\U0001F600");
    // Two UTF-8 bytes for the letter and four for the emoji. Reading them back below takes
    // ReadChars(3), since the emoji counts as two UTF-16 units.
    EXPECT_EQ(stream.ByteCounter, 6);
    stream.Write(-2.5);
    stream.Write(document);
    // A string of length 2 whose bytes are not UTF-8: 0xC3 opens a two byte sequence that 0x28
    // cannot continue. ReadString throws but has consumed the bytes, so the stream is at its end
    // afterwards.
    stream.Write(Bytes{2, 0xC3, 0x28});

    stream.Seek(0, SeekOrigin::Begin);
    EXPECT_EQ(stream.PeekChar(), u'س');
    EXPECT_EQ(stream.ReadChars(3), u"س\U0001F600");
    EXPECT_EQ(stream.ReadDouble(), -2.5);
    EXPECT_EQ(stream.ReadXml()->OuterXml(), document.OuterXml());
    EXPECT_THROW(stream.ReadString(), DataFormatError);
    EXPECT_EQ(stream.PeekChar(), -1);
    EXPECT_THROW(stream.ReadInt16(), Framework::IO::EndOfDataError);

    Bytes two(2);
    MessageStream fixed(two);
    fixed.CanWrite = true;
    // A stream over a given buffer cannot grow, and an int needs 4 bytes where there are 2.
    EXPECT_THROW(fixed.Write(1), std::length_error);
}

TEST_F(Tcp, MessagesComeOutWholeAndInOrderHoweverTheStreamIsCut)
{
    const std::string large(300, 'L');
    Bytes wire;
    for (const Bytes& frame : {Frame(TextMessage("سلام")), Bytes{0, 0, 0, 0, 7, 0, 0, 0}, Frame(TextMessage(large)),
                               Frame(TextMessage()), Frame(TextMessage(large))})
        wire.insert(wire.end(), frame.begin(), frame.end());

    // Cuts the same bytes into pieces of every size, from single bytes to the whole, so a cut
    // falls at each place in headers and payloads.
    for (size_t piece = 1; piece <= wire.size(); ++piece) {
        MessageReader reader(*Translator, 64);
        std::vector<std::string> texts;
        for (size_t at = 0; at < wire.size(); at += piece) {
            reader.Append(ByteSpan(wire).subspan(at, std::min(piece, wire.size() - at)));
            while (const auto message = reader.Next())
                texts.push_back(TextOf(*message));
        }
        ASSERT_THAT(texts, ElementsAre("سلام", large, "<none>", large)) << piece;
    }
    const auto warnings = Logged->Await(0);
    // Each pass warns twice: for the unknown type 7, which is skipped, and for the first large
    // text, whose 1 + 2 + 300 = 303 bytes exceed the 64 byte buffer. The second large text brings
    // no further warning.
    EXPECT_EQ(warnings.size(), 2 * wire.size());
    EXPECT_EQ(warnings[0], "Can not translate message id : 7");
    EXPECT_EQ(warnings[1], "Size of message(303) is greater than buffersize(64)");
}

TEST_F(Tcp, AConnectionIsNamedHeardAndClosedInOrderAndAServerCanListenAgain)
{
    StartRecordingServer();
    const int port = Host.Port();
    EXPECT_THROW(Host.Start(1, 8), std::logic_error);
    EXPECT_EQ(Host.Port(), port);

    Client client(Translator, Worker::MinBufferSize);
    client.Connect("127.0.0.1", port);
    client.SendMessage(TextMessage("one"));
    Heard.Await(2);
    EXPECT_EQ(Host["Client0"], Host[0]);
    client.Close();
    EXPECT_THAT(Heard.Await(5), ElementsAre("+Client0", "one", "<bye>", "-Client0", "closed"));
    EXPECT_EQ(Host.ClientCount(), 0u);

    Host.Close();
    // Connecting to a closed server does not throw. It logs the failure, leaves the client without
    // an IP, and the message sent next is logged and dropped.
    client.Connect("127.0.0.1", port);
    client.SendMessage(TextMessage("lost"));
    EXPECT_FALSE(client.IP());
    EXPECT_THAT(Logged->Await(2), ElementsAre(StartsWith("Connection failed, is the server running? "),
                                              "Can not send message via diconnected connection"));

    Host.Start(port, 8);
    client.Connect("127.0.0.1", port);
    // Numbering goes on across a restart of the server, so the name is not Client0 again.
    EXPECT_EQ(Heard.Await(6).back(), "+Client1");
    EXPECT_THROW(Client(Translator, 15), std::invalid_argument);
    EXPECT_THROW(Server(nullptr, 64), std::invalid_argument);
    EXPECT_THROW(client.Connect("localhost?", port), std::invalid_argument);
}

TEST_F(Tcp, APeerThatLiesOrVanishesLosesItsConnection)
{
    StartRecordingServer();
    // In turn: a size with all bits set, the largest positive 32 bit size, a text that claims 9
    // bytes where only one is left, and a header cut short by the peer leaving. Only the last
    // counts as an ordinary close.
    const std::pair<Bytes, const char*> cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}, "failed"},
        {{0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}, "failed"},
        {{3, 0, 0, 0, 1, 0, 0, 0, 1, 9, 'x', 0, 0, 0, 0, 9, 0, 0, 0}, "failed"},
        {{3, 0}, "closed"},
    };
    size_t lines = 0;
    for (const auto& [bytes, outcome] : cases) {
        Socket::Connect(IPAddress::Loopback(), Host.Port())->Send(bytes);
        // Every case adds three lines, the "+" line, the "-" line and the outcome, so the awaited
        // total runs 3, 6, 9, 12.
        EXPECT_EQ(Heard.Await(lines += 3).back(), outcome);
        EXPECT_EQ(Host.ClientCount(), 0u);
    }
}

/// While it exists, the process can open no further descriptor.
class NoFreeDescriptors {
public:
    NoFreeDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &m_Limit);
        // Duplicating yields the lowest free number. If 0 to 6 are open it is 7, and a limit of 7
        // then allows only numbers already taken. Just the soft limit is lowered, so the
        // destructor can raise it again.
        const int lowestFree = fcntl(0, F_DUPFD, 0);
        close(lowestFree);
        const rlimit exhausted{rlim_t(lowestFree), m_Limit.rlim_max};
        setrlimit(RLIMIT_NOFILE, &exhausted);
    }
    ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &m_Limit); }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

private:
    rlimit m_Limit{};
};

TEST_F(Tcp, AFailedAcceptIsLoggedAndTheServerGoesOnListening)
{
#ifdef THALOR_ADDRESS_SANITIZER
    GTEST_SKIP() << "The address sanitizer needs descriptors of its own to check memory";
#endif
    StartRecordingServer();
    const int caller = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(caller, 0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(uint16_t(Host.Port()));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<std::string> logged;
    {
        const NoFreeDescriptors exhausted;
        // The system completes the handshake for a listening socket before the server accepts, so
        // this succeeds although the accept fails. The connection stays queued and becomes Client0
        // once descriptors are free again.
        EXPECT_EQ(connect(caller, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        logged = Logged->Await(1);
    }

    ASSERT_FALSE(logged.empty());
    EXPECT_THAT(logged[0], testing::HasSubstr("open files"));
    EXPECT_THAT(Heard.Await(1), ElementsAre("+Client0"));
    EXPECT_TRUE(Host.IsListening());
    close(caller);
}

TEST_F(Tcp, ManyClientsTalkAndCloseAtOnce)
{
    constexpr size_t Clients = 16, Messages = 50;
    Host.ClientConnected.Add([](Server&, ServerWorker& worker) {
        worker.Message.Add([](Worker& sender, const Message& message) {
            if (TextOf(message) == "hang up")
                sender.Close();
            else if (message.Type() == MessageType::Text)
                sender.SendMessage(message);
        });
    });
    Host.Start(0, Clients);

    std::vector<std::jthread> callers;
    for (size_t id = 0; id < Clients; ++id) {
        callers.emplace_back([this, id] {
            Journal echoes;
            Client client(Translator, 32);
            client.Message.Add([&](Worker&, const Message& message) { echoes.Add(TextOf(message)); });
            client.Connect(IPAddress::Loopback(), Host.Port());
            std::vector<std::string> sent;
            for (size_t i = 0; i < Messages; ++i)
                client.SendMessage(TextMessage(sent.emplace_back(fmt::format("{:{}}", id, i + 1))));
            EXPECT_EQ(echoes.Await(Messages), sent);

            // Connections end in three ways: the server hangs up on request, the client closes, or
            // the client waits for Host.Close() below. That call must precede the joining of the
            // threads, or the last group would wait out its 30 s.
            if (id % 3 == 0)
                client.SendMessage(TextMessage("hang up"));
            Heard.Add("done");
            if (id % 3 == 1)
                client.Close();
            else
                EXPECT_EQ(echoes.Await(Messages + 1).back(), "<bye>");
        });
    }
    Heard.Await(Clients);
    Host.Close();
}

}  // namespace
}  // namespace Thalor::Net
