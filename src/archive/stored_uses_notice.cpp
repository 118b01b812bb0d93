// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/stored_uses_notice.h"

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QStringList>
#include <QVariant>

namespace ombrel::archive {
namespace {

// Qt sends no change event when a property is set to the value it holds:
// each notice carries a number of its own.
constexpr QChar kNoticeSeparator = QLatin1Char('\n');

}  // namespace

// Stores "serial, separator, device" in the application property. The serial grows by one with
// each call, so the value always changes and Qt sends a change event even for the same device
// twice. For example, "4\nA" becomes "5\nB".
void AnnounceStoredUses(const std::string& deviceIdentity) {
  QCoreApplication* application = QCoreApplication::instance();
  // Without an application object there is no property to set and no window to tell.
  if (application == nullptr) return;
  const QStringList previous =
      application->property(kStoredUsesProperty).toString().split(kNoticeSeparator);
  // An unset property splits into a single part, so the serial starts at 1.
  const qulonglong serial = previous.size() == 2 ? previous.front().toULongLong() + 1 : 1;
  application->setProperty(kStoredUsesProperty, QString::number(serial) + kNoticeSeparator +
                                                    QString::fromStdString(deviceIdentity));
}

std::optional<std::string> StoredUsesDevice(const QObject* watched, const QEvent* event) {
  if (watched == nullptr || watched != QCoreApplication::instance() ||
      event->type() != QEvent::DynamicPropertyChange) {
    return std::nullopt;
  }
  const auto* change = static_cast<const QDynamicPropertyChangeEvent*>(event);
  if (change->propertyName() != kStoredUsesProperty) return std::nullopt;
  const QString notice = watched->property(kStoredUsesProperty).toString();
  const qsizetype separator = notice.indexOf(kNoticeSeparator);
  // Only the device after the first separator is returned; the serial only forces the event.
  if (separator < 0) return std::nullopt;
  return notice.mid(separator + 1).toStdString();
}

}  // namespace ombrel::archive
