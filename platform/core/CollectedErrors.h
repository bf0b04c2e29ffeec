#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <stdexcept>

/// Several errors told as one: the message of each, one to a line.
class ECollectedErrors : public std::runtime_error {
public:
    explicit ECollectedErrors(const QStringList& messages)
        : std::runtime_error(messages.join(u'\n').toStdString()), m_messages(messages) {}
    const QStringList& messages() const { return m_messages; }

private:
    QStringList m_messages;
};

/// Runs steps of which each must be tried whatever the others do (the stores at the close),
/// keeping what each raised; raise() then raises them all at once, so none goes untold.
class CollectedErrors {
public:
    template <typename Step> void run(Step&& step) noexcept {
        try {
            step();
        } catch (...) {
            add(std::current_exception());
        }
    }
    void add(std::exception_ptr error);
    /// Raises nothing when no step failed, the one error as it was raised, or, for several,
    /// ECollectedErrors with each different message once.
    void raise() const;

private:
    std::exception_ptr m_first;
    QStringList m_messages;
};
