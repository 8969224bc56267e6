#pragma once

#include "Platform/Qt/QtAnnouncer.hpp"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qttest {

// What the window told a screen reader without the focus moving: the texts
// its notification said, which a screen reader hears as it comes into sight.
class HeardAnnouncements {
public:
    explicit HeardAnnouncements(QWidget* window) : window_(window) {}

    // What was said since the last take, oldest first. The notification is
    // read as one, saying the last of them.
    std::vector<std::string> take() {
        QObject* notice = window_->findChild<QObject*>("announcement", Qt::FindDirectChildrenOnly);
        if (!notice) {
            ADD_FAILURE() << "the window has no notification";
            return {};
        }
        const QStringList told = notice->property(platform::QtAnnouncer::kToldProperty).toStringList();
        notice->setProperty(platform::QtAnnouncer::kToldProperty, QStringList());
        std::vector<std::string> said;
        for (const auto& text : told) said.push_back(text.toStdString());
        if (!said.empty()) {
            auto* face = QAccessible::queryAccessibleInterface(notice);
            EXPECT_TRUE(face && face->role() == QAccessible::Notification);
            if (face) {
                EXPECT_EQ(face->text(QAccessible::Name).toStdString(), said.back());
                EXPECT_EQ(face->parent() ? face->parent()->object() : nullptr, window_);
            }
        }
        return said;
    }

private:
    QWidget* window_;
};

} // namespace qttest
