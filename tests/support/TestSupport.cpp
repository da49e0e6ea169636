#include "TestSupport.h"

namespace TestSupport {

QString fixture(const QString &name)
{
    return QStringLiteral(ORV_FIXTURES "/") + name;
}

MessageRecorder::MessageRecorder()
{
    Messages::setHandler([this](const QString &text) { texts.append(text); });
}

MessageRecorder::~MessageRecorder()
{
    Messages::setHandler({});
}

} // namespace TestSupport
