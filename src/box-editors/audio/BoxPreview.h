#pragma once

namespace quarvel
{
class OrvAudioProcessor;

/** Plays a box for its editor, once through as a sample plays. Message thread. */
class BoxPreview
{
public:
    explicit BoxPreview (OrvAudioProcessor& owner) : processor (owner) {}
    virtual ~BoxPreview() = default;

    void open (int id) { boxId = id; }

    /** Silences the box, unless it is part of what the transport plays. */
    virtual void close();

    /** What the Play and Stop buttons do. */
    virtual void play();
    virtual void stop();

    /** Starts now, at a fraction of the length. */
    virtual void startAt (double fraction);
    virtual bool canSeek() const { return true; }

    /** Call this on every tick of the editor. */
    virtual void update() {}

    /** Goes on and off while a start is waiting for its moment. */
    virtual bool isBlinkedOut() const { return false; }

    bool isPlaying() const;

    /** In seconds. The position is 0 while stopped, and the length is 0 without audio. */
    double getPosition() const;
    virtual double getLength() const;

protected:
    int toSamples (double seconds) const;

    OrvAudioProcessor& processor;
    int boxId = 0;
};

/** Plays a loop box: by itself while the transport stands, and in its group while that runs. */
class LoopPreview final : public BoxPreview
{
public:
    using BoxPreview::BoxPreview;

    void close() override;

    /** With the transport running, waits for the next bar; a second call gives up waiting. */
    void play() override;
    void stop() override;

    /** With the transport running, joins it where it is. */
    void startAt (double fraction) override;
    bool canSeek() const override;

    void update() override;
    bool isBlinkedOut() const override;

    /** That of the box's bars, however long its audio is. */
    double getLength() const override;

private:
    /** A start that waits for the end of a bar. */
    struct Queue
    {
        bool isWaiting = false;
        bool isWithEngine = false;
        double bar = 0.0;
        int ticks = 0;
    };

    double getBarPosition() const;
    void handQueueToEngine();
    bool isQueuedInEngine() const;
    void cancelQueue();

    Queue queue;
};

} // namespace quarvel
