<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>AppChooser</name>
    <message>
        <source>Choose Applications</source>
        <translation>اختيار التطبيقات</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>البحث في التطبيقات</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>غير ذلك…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>موجود في القائمة بالفعل</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pinned and running applications in a strip at the top of the screen</source>
        <translation>التطبيقات المثبّتة والعاملة في شريط أعلى الشاشة</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give one option at a time.</source>
        <translation>حدّد خيارًا واحدًا في كل مرة.</translation>
    </message>
    <message>
        <source>--activate needs a slot number from 1 to 9.</source>
        <translation>الخيار --activate يحتاج إلى رقم خانة من 1 إلى 9.</translation>
    </message>
    <message>
        <source>--activate takes a slot number from 1 to 9, not &quot;%1&quot;.</source>
        <translation>الخيار --activate يقبل رقم خانة من 1 إلى 9، وليس «%1».</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>Give --x11 or --wayland, not both.</source>
        <translation>حدّد الخيار --x11 أو --wayland، لا كليهما.</translation>
    </message>
    <message>
        <source>Usage: orrinet [option]
An icon dock in the menu bar. Without an option, starts Orrinet on this display.

Options:
  --settings      Open the settings window.
  --activate N    Open the app in slot N (1 to 9), as Ctrl+Alt+N does.
  --quit          Quit the running Orrinet.
  --x11           Run on X11 (under XWayland in a Wayland session).
  --wayland       Run on the Wayland compositor.
  -h, --help      Show this help.
  -v, --version   Show the version.

--settings and --activate start Orrinet first when it is not running.
Without --x11 or --wayland, Orrinet runs on the session&apos;s own display system.
</source>
        <translation>الاستخدام: orrinet [خيار]
شريط أيقونات في شريط القوائم. من دون خيار، يشغّل Orrinet على هذه الشاشة.

الخيارات:
  --settings      فتح نافذة الإعدادات.
  --activate N    فتح التطبيق في الخانة N (من 1 إلى 9)، كما يفعل Ctrl+Alt+N.
  --quit          إنهاء Orrinet العامل.
  --x11           التشغيل على X11 (تحت XWayland في جلسة Wayland).
  --wayland       التشغيل على مُركِّب Wayland.
  -h, --help      عرض هذه المساعدة.
  -v, --version   عرض الإصدار.

الخياران --settings و--activate يشغّلان Orrinet أولًا إن لم يكن يعمل.
من دون --x11 أو --wayland، يعمل Orrinet على نظام العرض الخاص بالجلسة.
</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Show %1</source>
        <translation>إظهار %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>فتح %1</translation>
    </message>
    <message>
        <source>Remove from Orrinet</source>
        <translation>إزالة من Orrinet</translation>
    </message>
    <message>
        <source>Keep in Orrinet</source>
        <translation>إبقاء في Orrinet</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>نقل إلى اليسار</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>نقل إلى اليمين</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>إظهار في %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Focus the Strip</source>
        <translation>التركيز على الشريط</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>إنهاء Orrinet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>No file manager could be opened to show %1.</source>
        <translation>تعذّر فتح مدير ملفات لإظهار %1.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>الطرفية</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>المرسى</translation>
    </message>
</context>
<context>
    <name>DownloadsMenu</name>
    <message>
        <source>No recent downloads</source>
        <translation>لا توجد تنزيلات حديثة</translation>
    </message>
    <message>
        <source>Open Downloads</source>
        <translation>فتح التنزيلات</translation>
    </message>
</context>
<context>
    <name>Orrinet</name>
    <message>
        <source>See &quot;orrinet --help&quot;.</source>
        <translation>راجع «orrinet --help».</translation>
    </message>
    <message>
        <source>Orrinet is not running.</source>
        <translation>Orrinet لا يعمل.</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus to reach a running Orrinet through.</source>
        <translation>لا يوجد ناقل جلسة D-Bus يمكن الوصول من خلاله إلى Orrinet عامل.</translation>
    </message>
    <message>
        <source>The running Orrinet could not be reached.</source>
        <translation>تعذّر الوصول إلى Orrinet العامل.</translation>
    </message>
    <message>
        <source>Orrinet is already running; without a session bus nothing reaches it.</source>
        <translation>Orrinet يعمل بالفعل؛ ومن دون ناقل جلسة لا يمكن الوصول إليه.</translation>
    </message>
    <message>
        <source>No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.</source>
        <translation>لا يوجد ناقل جلسة D-Bus (%1): سيعمل Orrinet، لكن التشغيل اللاحق لن يتمكن من الوصول إليه.</translation>
    </message>
    <message>
        <source>Orrinet is already running; &quot;orrinet --settings&quot; opens its settings.</source>
        <translation>Orrinet يعمل بالفعل؛ الأمر «orrinet --settings» يفتح إعداداته.</translation>
    </message>
    <message>
        <source>The connection to the X server broke; Orrinet quits.</source>
        <translation>انقطع الاتصال بخادم X؛ سيُنهى Orrinet.</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY); Orrinet needs one to show its bar.</source>
        <translation>لم تُحدَّد شاشة X ‏(DISPLAY)؛ يحتاج Orrinet إلى شاشة ليعرض شريطه.</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;; Orrinet needs one to show its bar.</source>
        <translation>تعذّر فتح شاشة X «%1»؛ يحتاج Orrinet إلى شاشة ليعرض شريطه.</translation>
    </message>
    <message>
        <source>There is no app in slot %1.</source>
        <translation>لا يوجد تطبيق في الخانة %1.</translation>
    </message>
    <message>
        <source>This Wayland compositor offers no layer shell, which Orrinet needs; run Orrinet in an X11 session, or with --x11.</source>
        <translation>مُركِّب Wayland هذا لا يوفّر layer shell الذي يحتاجه Orrinet؛ شغّل Orrinet في جلسة X11، أو مع الخيار --x11.</translation>
    </message>
    <message>
        <source>Orrinet does not run in GNOME&apos;s Wayland session; it runs in the &quot;GNOME on Xorg&quot; session, which the login screen offers.</source>
        <translation>لا يعمل Orrinet في جلسة Wayland الخاصة بـGNOME؛ بل يعمل في جلسة «GNOME on Xorg» التي تتيحها شاشة تسجيل الدخول.</translation>
    </message>
    <message>
        <source>There is no Wayland compositor to run on: WAYLAND_DISPLAY is not set.</source>
        <translation>لا يوجد مُركِّب Wayland للتشغيل عليه: المتغير WAYLAND_DISPLAY غير مضبوط.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>التطبيقات (*.desktop)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>البرامج (*)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>مجلد التنزيلات</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 من %2. ‏Alt+السهم العلوي وAlt+السهم السفلي ينقلان التطبيق، وDelete يزيله.</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>حجم الأيقونات</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>التباعد</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>الاختيار من التطبيقات…</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>المفتوحة الآن</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>No apps yet. Click Add to choose some.</source>
        <translation>لا توجد تطبيقات بعد. انقر «إضافة» لاختيار بعضها.</translation>
    </message>
    <message>
        <source>Copy &amp; Open Terminal</source>
        <translation>نسخ وفتح الطرفية</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>macOS Dock</source>
        <translation>مرسى macOS</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover the bottom edge</source>
        <translation>يبقى مخفيًا حتى عند مرور المؤشر على الحافة السفلية</translation>
    </message>
    <message>
        <source>Brings the macOS Dock back to normal</source>
        <translation>يعيد مرسى macOS إلى وضعه الطبيعي</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>الطرفية</translation>
    </message>
    <message>
        <source>%1 opens with the command copied: press %2, then Return.</source>
        <translation>سيُفتح تطبيق %1 والأمر منسوخ: اضغط %2 ثم Enter.</translation>
    </message>
    <message>
        <source>No dock or panel of this desktop was recognised, so there is nothing to hide here.</source>
        <translation>لم يُتعرَّف على أي مرسى أو لوحة لسطح المكتب هذا، لذا لا يوجد ما يُخفى هنا.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 نقطة</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Orrinet %1</source>
        <translation>Orrinet %1</translation>
    </message>
    <message>
        <source>Hide the %1</source>
        <translation>إخفاء %1</translation>
    </message>
    <message>
        <source>Show the %1</source>
        <translation>إظهار %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعادة الافتراضيات</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>إنهاء Orrinet</translation>
    </message>
    <message>
        <source>Orrinet Settings</source>
        <translation>إعدادات Orrinet</translation>
    </message>
    <message>
        <source>%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 من %2، قيد التشغيل. ‏Alt+السهم العلوي وAlt+السهم السفلي ينقلان التطبيق، وDelete يزيله.</translation>
    </message>
    <message>
        <source>Changes cannot be saved now: they last until Orrinet quits.</source>
        <translation>لا يمكن حفظ التغييرات الآن: ستبقى سارية حتى يُنهى Orrinet.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Hot keys Ctrl+Alt+1 to 9</source>
        <translation>مفاتيح الاختصار Ctrl+Alt+1 إلى 9</translation>
    </message>
    <message>
        <source>This desktop lets no program take keys: add these lines to its configuration.</source>
        <translation>لا يسمح سطح المكتب هذا لأي برنامج بحجز المفاتيح: أضف هذه الأسطر إلى إعداداته.</translation>
    </message>
</context>
<context>
    <name>Strip</name>
    <message>
        <source>Add Apps</source>
        <translation>إضافة تطبيقات</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>تطبيقات أخرى</translation>
    </message>
    <message>
        <source>running, frontmost</source>
        <translation>قيد التشغيل، في المقدمة</translation>
    </message>
    <message>
        <source>running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>جارٍ الفتح</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>إظهار القائمة</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message numerus="yes">
        <source>%1 new</source>
        <translation>
            <numerusform>%1 جديد</numerusform>
            <numerusform>%1 جديد</numerusform>
            <numerusform>%1 جديدان</numerusform>
            <numerusform>%1 جديدة</numerusform>
            <numerusform>%1 جديدًا</numerusform>
            <numerusform>%1 جديد</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>اكتمل %1٪</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>يحتاج إلى انتباه</translation>
    </message>
    <message>
        <source>running, frontmost, not kept in Orrinet</source>
        <translation>قيد التشغيل، في المقدمة، غير مُبقى في Orrinet</translation>
    </message>
    <message>
        <source>running, not kept in Orrinet</source>
        <translation>قيد التشغيل، غير مُبقى في Orrinet</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <source>Xfce Panel</source>
        <translation>لوحة Xfce</translation>
    </message>
    <message>
        <source>Slides away until you touch its screen edge</source>
        <translation>إخفاء تلقائي حتى يلمس المؤشر حافة الشاشة</translation>
    </message>
    <message>
        <source>Brings the Xfce Panel back to normal</source>
        <translation>يعيد لوحة Xfce إلى وضعها الطبيعي</translation>
    </message>
    <message>
        <source>Plank dock</source>
        <translation>مرسى Plank</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover its screen edge</source>
        <translation>يبقى مخفيًا حتى عند مرور المؤشر على حافة الشاشة</translation>
    </message>
    <message>
        <source>Brings the Plank dock back to normal</source>
        <translation>يعيد مرسى Plank إلى وضعه الطبيعي</translation>
    </message>
    <message>
        <source>Brings the %1 back to normal</source>
        <translation>يعيد %1 إلى الوضع الطبيعي</translation>
    </message>
    <message>
        <source>The terminal</source>
        <translation>الطرفية</translation>
    </message>
</context>
</TS>
