#include "online/net/Server.h"

#include "online/net/Logger.h"

#include <thread>

namespace Thalor::Net {

namespace {

/// An error such as running out of descriptors lasts a while, and must not be met in a busy loop.
constexpr std::chrono::milliseconds PauseAfterAcceptError{50};

}  // namespace

ServerWorker::ServerWorker(Translator translator, int bufferSize, Net::Server& server)
    : Worker(std::move(translator), bufferSize), Server(server)
{}

void ServerWorker::OnClosed()
{
    if (!m_HasLeftServer.exchange(true))
        Server.NotifyWorkerDisconnected(*this);
    Worker::OnClosed();
}

Server::Server(Worker::Translator translator, int bufferSize)
    : BufferSize(bufferSize), m_MessageTranslator(std::move(translator))
{
    Worker::CheckArguments(m_MessageTranslator, bufferSize);
}

Server::~Server()
{
    Close();
    m_Threads.Wait();
}

void Server::Start(int port, int backlog)
{
    const std::scoped_lock lock(m_Mutex);
    if (m_Listener)
        throw std::logic_error("Server already started.");
    m_Listener = Listener::Open(LocalAddress, port, backlog);
    m_Port = m_Listener->Port();
    m_Threads.Run([this, listener = m_Listener] { AcceptClients(*listener); });
}

void Server::Close()
{
    std::vector<WorkerPtr> workers;
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_Listener)
            std::exchange(m_Listener, nullptr)->Shutdown();
        workers = m_WorkerList;
    }
    for (const WorkerPtr& worker : workers) {
        try {
            worker->Close();
        } catch (const std::exception& error) {
            Logger::LogError(error);
        }
    }
}

bool Server::IsListening() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_Listener != nullptr;
}

bool Server::IsListeningOn(const Listener& listener) const
{
    const std::scoped_lock lock(m_Mutex);
    return m_Listener.get() == &listener;
}

size_t Server::ClientCount() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_WorkerList.size();
}

Server::WorkerPtr Server::operator[](size_t index) const
{
    const std::scoped_lock lock(m_Mutex);
    return index < m_WorkerList.size() ? m_WorkerList[index] : nullptr;
}

Server::WorkerPtr Server::operator[](std::string_view name) const
{
    const std::scoped_lock lock(m_Mutex);
    const auto found = std::ranges::find(m_WorkerList, name, &ServerWorker::Name);
    return found != m_WorkerList.end() ? *found : nullptr;
}

void Server::AcceptClients(Listener& listener)
{
    while (IsListeningOn(listener)) {
        try {
            OnClientConnect(listener, listener.Accept());
        } catch (const std::system_error& error) {
            if (IsListeningOn(listener)) {
                Logger::LogError(error);
                std::this_thread::sleep_for(PauseAfterAcceptError);
            } else {
                Logger::WriteDebug("Errors", "OnClientConnection: Socket has been closed");
            }
        }
    }
}

void Server::OnClientConnect(const Listener& listener, const std::shared_ptr<Socket>& socket)
{
    const std::scoped_lock lock(m_Mutex);
    if (m_Listener.get() != &listener)
        return;

    const auto worker = std::make_shared<ServerWorker>(m_MessageTranslator, BufferSize, *this);
    worker->Name = fmt::format("Client{}", m_IdGenerator++);
    worker->Start(socket);
    m_WorkerList.push_back(worker);
    m_Threads.Run([this, worker, socket] {
        try {
            OnClientConnected(*worker);
        } catch (const std::exception& error) {
            Logger::LogError(error);
        }
        worker->Receive(*socket);
    });
}

void Server::NotifyWorkerDisconnected(ServerWorker& worker)
{
    {
        const std::scoped_lock lock(m_Mutex);
        std::erase_if(m_WorkerList, [&](const WorkerPtr& entry) { return entry.get() == &worker; });
    }
    OnClientDisconnected(worker);
}

}  // namespace Thalor::Net
