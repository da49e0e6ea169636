#pragma once

#include <QString>
#include <functional>

// How the core reports a failure to the user. The program installs a handler
// that shows a modal message box; tests install one that records the texts.
// Without a handler the text goes to the standard error stream.
namespace Messages {

using Handler = std::function<void(const QString &text)>;

void setHandler(Handler handler);
void show(const QString &text);

// Where users write about a problem; messages that ask for a report end
// with it.
inline const QString ContactAddress = QStringLiteral("support@vantorel.example");

} // namespace Messages
