// JUCE's class comes only with its X headers, whose macros clash with the precompiled header's code: this source is
// built without it.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "assets/JuceCompat.h"
#include "plugin/JuceMessageThread.h"

#include QUARVEL_JUCE_MESSAGE_THREAD_HEADER

namespace quarvel
{
struct JuceMessageThread::Shared
{
    juce::SharedResourcePointer<JucePluginMessageThread> thread;
};

JuceMessageThread::JuceMessageThread() : shared (std::make_unique<Shared>()) {}

JuceMessageThread::~JuceMessageThread() = default;

bool JuceMessageThread::isRunning() const
{
    return shared->thread->isRunning();
}

void JuceMessageThread::start()
{
    shared->thread->start();
}

void JuceMessageThread::stop()
{
    shared->thread->stop();
}
} // namespace quarvel
