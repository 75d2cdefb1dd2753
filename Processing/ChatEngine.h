#pragma once

#include "Processing/ChatPrompt.h"
#include "Processing/ChatRecords.h"
#include "Processing/EngineWorker.h"
#include "Processing/LlamaContext.h"
#include "Utils/TextSanitize.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <atomic>

class RecordingManager;

// The stream's filter is the one the clean-up of every model text runs.
using ThinkingFilter = TextSanitize::ThinkingFilter;

// Answers one chat question at a time on the chat thread with its own model
// context. Every request carries a number; the four signals carry it back.
// cancelThrough and context().requestCancel may be called from any thread.
class ChatWorker : public QObject
{
    Q_OBJECT
public:
    explicit ChatWorker(QObject *parent = nullptr);

    LlamaContext &context() { return m_context; }
    // Every request numbered up to this one stops at its next check: before
    // the ceiling, at each count, before the passages and the generation, and
    // at each streamed piece. A request stopped before it generates finishes
    // with no text.
    void cancelThrough(quint64 number);
    bool isCancelled(quint64 number) const { return number <= m_cancelledThrough.load(); }
    // From any thread: every request, sent or still to come, stops.
    void requestStop();

    // The messages and parameters of the last request that reached the model
    // (tests read them after its end).
    const ChatPrompt::Assembly &lastAssembly() const { return m_last; }

public slots:
    void generate(const ChatRequest &request);
    // Frees the model after the running request, and forgets the system count.
    void releaseModel();

signals:
    void modeResolved(quint64 number, const QString &mode, int promptTokens, int contextTokens);
    void tokenProduced(quint64 number, const QString &piece);
    void finished(quint64 number, const QString &rawText);
    void failed(quint64 number, const QString &error, int kind);

private:
    void run(const ChatRequest &request);

    LlamaContext m_context;
    ChatPrompt::SystemCache m_cache;
    ChatPrompt::Assembly m_last;
    std::atomic<quint64> m_cancelledThrough{0};
    bool m_cpuOnlyForOneJob = false;
};

// The chat of the review screen: which recording it is about, its
// conversation in memory and in the library, the scope (the recording, its
// folder or the whole library), and the answers streamed from the worker.
class ChatEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool generating READ generating NOTIFY generatingChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString contextMode READ contextMode NOTIFY contextModeChanged)
    Q_PROPERTY(QString scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(int folderId READ folderId NOTIFY folderChanged)
    Q_PROPERTY(QString folderName READ folderName NOTIFY folderChanged)
    Q_PROPERTY(QStringList searchedRecordings READ searchedRecordings NOTIFY searchedRecordingsChanged)
    Q_PROPERTY(bool hasTranscript READ hasTranscript NOTIFY hasTranscriptChanged)
public:
    explicit ChatEngine(const QString &modelPath, QObject *parent = nullptr);
    ~ChatEngine() override;

    void setRecordingManager(RecordingManager *manager);
    void setModelPath(const QString &path);
    QString modelPath() const { return m_modelPath; }

    // The user's compute-device choice; read at the next question.
    QString computeDevice = QStringLiteral("auto");

    bool generating() const { return m_generating; }
    bool loading() const { return m_loading; }
    QString contextMode() const { return m_contextMode; }
    QString scope() const { return m_scope; }
    void setScope(const QString &value);
    int folderId() const { return m_folderId; }
    QString folderName() const { return m_folderName; }
    QStringList searchedRecordings() const { return m_searchedRecordings; }
    bool hasTranscript() const { return !m_transcript.isEmpty(); }

    Q_INVOKABLE QVariantList citationsFor(const QString &answer) const;
    Q_INVOKABLE void setTranscriptionContext(const QString &transcription, int recordingId);
    Q_INVOKABLE void setTranscriptionContext(const QString &transcription);
    Q_INVOKABLE QVariantList loadChatHistory() const;
    // Why a question got no answer, in the language shown now.
    Q_INVOKABLE QString failureText(int kind) const;
    Q_INVOKABLE void sendMessage(const QString &text);
    Q_INVOKABLE void stopGeneration();
    Q_INVOKABLE void clearHistory();

    LlamaParams buildParams() const;
    // The sources of a folder or library question, found on this thread (the index's
    // search); sendMessage has them scanned off it while the index cannot answer.
    QList<LibrarySource> gatherLibrary(const QString &question) const;
    // The stored answer from what streamed: the visible text, else the text of
    // a reply given wholly inside a thinking block; cut where a library answer
    // starts repeating its sources.
    static QString cleanAnswer(const QString &visibleText, const QString &streamedRaw, const QString &mode);
    static QString removeThinkingBlocks(const QString &text);

    // The worker, for tests that reach its model context.
    ChatWorker *worker() const { return m_worker.get(); }
    // The number of the request whose results are shown; 0 when none.
    quint64 currentRequest() const { return m_currentNumber; }
    // The conversation in memory, oldest first.
    QList<QPair<QString, QString>> history() const { return m_history; }

signals:
    void generatingChanged();
    void loadingChanged();
    void contextModeChanged();
    void scopeChanged();
    void folderChanged();
    void searchedRecordingsChanged();
    void hasTranscriptChanged();

    void tokenReceived(const QString &token);
    void responseReady(const QString &text);
    void generationComplete();
    // `kind` words it again in another language: failureText(kind).
    void errorOccurred(const QString &error, int kind);
    void requestGeneration(const ChatRequest &request);

private slots:
    void refreshFolder();
    void onWorkerMode(quint64 number, const QString &mode, int promptTokens, int contextTokens);
    void onWorkerToken(quint64 number, const QString &piece);
    void onWorkerFinished(quint64 number, const QString &rawText);
    void onWorkerFailed(quint64 number, const QString &error, int kind);
    void onLibraryScanned(int scan, const QList<int> &ids);

private:
    // Where a folder or library question's sources come from: a small folder's
    // recordings, known at once, or the best matches of the question's words.
    struct LibraryPick
    {
        QList<int> ids;
        QStringList terms;
        int folder = -1;
        bool search = false;
    };
    LibraryPick pickLibrary(const QString &question) const;
    // The sources of the pick, given the matches its search found.
    QList<LibrarySource> sourcesOf(const LibraryPick &pick, const QList<int> &found) const;
    void publishSearched(const QList<LibrarySource> &sources);
    void dispatch(ChatRequest request);
    void resetStreamState();
    void loadRecordingContext();
    void loadPersistedHistory();
    bool persistMessage(const QString &role, const QString &content);
    void dropPendingUserTurn();
    void cancelAll();
    void setIdle();
    QList<RetrievalSegment> segmentsOf(int recordingId) const;
    bool hasStore() const { return m_recordingManager && m_recordingId >= 0; }

    QString m_modelPath;
    QString m_transcript;
    QString m_summary;
    QList<RetrievalSegment> m_segments;
    RecordingManager *m_recordingManager = nullptr;
    int m_recordingId = -1;
    EngineWorker<ChatWorker> m_worker;
    QList<QPair<QString, QString>> m_history;
    QString m_contextMode;
    QString m_scope = QStringLiteral("recording");
    QStringList m_searchedRecordings;
    int m_folderId = 0;
    QString m_folderName;
    QString m_visibleText;
    QString m_streamedRaw;
    ThinkingFilter m_filter;
    bool m_generating = false;
    bool m_loading = false;
    bool m_pendingUserTurn = false;
    // The pending question reached the store (an emoji-only one does not).
    bool m_pendingStored = false;
    quint64 m_lastNumber = 0;
    // The request whose results are shown; 0 when none.
    quint64 m_currentNumber = 0;
    // A library question waiting for the scan of its words (number 0: none), the scan's
    // request and what it was asked.
    ChatRequest m_gathering;
    int m_libraryScan = 0;
    LibraryPick m_gatheringPick;
};
