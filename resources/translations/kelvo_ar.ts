<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kelvo</name>
    <message>
        <source>Open in the panel</source>
        <translation>مفتوحة في اللوحة</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>مثل هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>لا شيء يستجيب على %@. تحقّق من العنوان.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>لا شيء يستجيب على %@. شغّل Ollama أو LM Studio أولًا.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>يمكن أن يحمل السطر مبلغًا مدينًا أو دائنًا، لا كليهما.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>لا يمكن أن تكون المبالغ سالبة. استخدم العمود الآخر بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>يحتاج القيد إلى سطرين على الأقل.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>برنامج آخر يواصل تغيير ملف الدفاتر. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>تغيّر في موضعين</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>اختر حسابًا بنكيًا أو حساب بطاقة للاستيراد إليه.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>تعذّر التراجع</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>يحتاج كل سطر إلى مبلغ مدين أو دائن.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>يجب أن تكون أسعار الصرف أكبر من صفر.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>اختر حسابًا لكل سطر.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>الفترة السابقة</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>الفترة التالية</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>نطاق مخصص…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>منذ %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>تاريخ النهاية قبل تاريخ البداية. اختر تاريخًا في %@ أو بعده.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>فشل النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>تمت فوترة %@ في موعده</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>تمت فوترة %ld من أقساط خطة الدفع في مواعيدها</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>تعذّر فتح «%@»</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>تعذّر الوصول إلى خادم التحديثات. تحقّق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>يتوفر Kelvo %@</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>هل تريد الإنهاء دون حفظ؟</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>اطّلع على الجديد</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>لم يُمسّ الملف. تُعرض الدفاتر التجريبية، ولن تُحفظ.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>تشغيل قفل Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>فتح قفل دفاترك</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>تعذّرت فوترة أقساط خطة الدفع</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>كل الفترات</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>تتبع الأرباع والسنوات سنتك المالية (تبدأ في %@) · الإعدادات ← السنة المالية والإقفال</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>حتى %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>نهاية الشهر السابقة</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>نهاية الشهر التالية</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>في تاريخ</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>اختر نهاية شهر</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>في تاريخ…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>اختر شهرًا</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>وضع برنامج آخر دفاتر أخرى في «%@». تغييراتك محفوظة هنا: احفظها في مكان آخر باستخدام «تصدير نسخة».</translation>
    </message>
    <message>
        <source>Another program used the same numbers meanwhile, so yours moved on: %@</source>
        <translation>استخدم برنامج آخر الأرقام نفسها في هذه الأثناء، لذا انتقلت أرقامك إلى الأرقام التالية: %@</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>اسم الدفاتر</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>عملة التقارير</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>أسعار الصرف</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>تاريخ الإقفال</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>إعدادات الضرائب</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>ملف النشاط التجاري</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>سلاسل الترقيم</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>الحسابات الرقابية</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>إعدادات الاستثمارات</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>قائمة الإعداد</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>إعدادات الوكلاء</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>إعدادات التوقعات</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>تقييم الشركة</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>تخطيطات كشوف الحساب</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>تخطيطات ملفات الصفقات</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>تعذّر حفظ تغييراتك</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>التبديل على أي حال يتخلّى عن التغييرات التي لم تُحفظ. «إلغاء» يُبقي هذه الدفاتر مفتوحة لتحاول مرة أخرى أو تصدّر نسخة.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>التبديل على أي حال</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ في انتظارك</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve</source>
        <translation>
            <numerusform>%ld تغيير للموافقة</numerusform>
            <numerusform>تغيير واحد للموافقة</numerusform>
            <numerusform>تغييران للموافقة</numerusform>
            <numerusform>%ld تغييرات للموافقة</numerusform>
            <numerusform>%ld تغييرًا للموافقة</numerusform>
            <numerusform>%ld تغيير للموافقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ في انتظارك: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ في انتظارك: %ld تغييرات</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>اقترح %@ إعدادًا لـ %@</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>أجرى %@ %ld تغييرات</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>%@; %@</source>
        <translation>%@؛ %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>مراجعة</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts</source>
        <translation>
            <numerusform>%ld حساب</numerusform>
            <numerusform>حساب واحد</numerusform>
            <numerusform>حسابان</numerusform>
            <numerusform>%ld حسابات</numerusform>
            <numerusform>%ld حسابًا</numerusform>
            <numerusform>%ld حساب</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>الأرصدة الافتتاحية · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>الأرصدة الافتتاحية</translation>
    </message>
    <message numerus="yes">
        <source>%ld contacts</source>
        <translation>
            <numerusform>%ld جهة اتصال</numerusform>
            <numerusform>جهة اتصال واحدة</numerusform>
            <numerusform>جهتا اتصال</numerusform>
            <numerusform>%ld جهات اتصال</numerusform>
            <numerusform>%ld جهة اتصال</numerusform>
            <numerusform>%ld جهة اتصال</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld tax codes</source>
        <translation>
            <numerusform>%ld رمز ضريبي</numerusform>
            <numerusform>رمز ضريبي واحد</numerusform>
            <numerusform>رمزان ضريبيان</numerusform>
            <numerusform>%ld رموز ضريبية</numerusform>
            <numerusform>%ld رمزًا ضريبيًا</numerusform>
            <numerusform>%ld رمز ضريبي</numerusform>
        </translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>ملف النشاط التجاري</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ مطابَق في تسوية بنكية منتهية. أعد فتح تلك التسوية أولًا.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>غيّر وكيل %@ أثناء تحريرك. احتُفظ بنسختك؛ وتغيير الوكيل موجود في سجل النشاط.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>يجب أن يتساوى المدين (%@) والدائن (%@).</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>الدفاتر مقفلة حتى %@. اختر تاريخًا لاحقًا.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>لا يوجد سعر %@ لـ %@. أضف سعرًا في الإعدادات ← العملات، ثم استورد مرة أخرى.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>فشل الحفظ · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>تم التراجع عن «%@»</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>المحاسبة</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>أعمار الذمم</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>التحليلات</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>الميزانية العمومية</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>البنوك</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>فواتير الموردين</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>الدفاتر</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>التدفقات النقدية</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>دليل الحسابات</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>دفتر الأستاذ العام</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>الأهداف</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>رؤى</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>أرباح/خسائر الاستثمار</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>الاستثمارات</translation>
    </message>
    <message>
        <source>Investments [account group]</source>
        <translation>الاستثمارات</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>الفواتير</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>القيود اليومية</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>المخطِّط</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>قائمة الدخل</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>التسوية</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>المتكررة</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>التقارير</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message numerus="yes">
        <source>%ld exchange rates</source>
        <translation>
            <numerusform>%ld سعر صرف</numerusform>
            <numerusform>سعر صرف واحد</numerusform>
            <numerusform>سعرا صرف</numerusform>
            <numerusform>%ld أسعار صرف</numerusform>
            <numerusform>%ld سعر صرف</numerusform>
            <numerusform>%ld سعر صرف</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>تعذّرت الموافقة على التغيير</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>تغيّرت الدفاتر منذ طُلب هذا؛ ارفضه واطلبه مرة أخرى.</translation>
    </message>
    <message numerus="yes">
        <source>Approved %ld changes</source>
        <translation>
            <numerusform>تمت الموافقة على %ld تغيير</numerusform>
            <numerusform>تمت الموافقة على تغيير واحد</numerusform>
            <numerusform>تمت الموافقة على تغييرين</numerusform>
            <numerusform>تمت الموافقة على %ld تغييرات</numerusform>
            <numerusform>تمت الموافقة على %ld تغييرًا</numerusform>
            <numerusform>تمت الموافقة على %ld تغيير</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>تعذّر تطبيق الإعداد</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>تم تطبيق إعداد %@</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ جاهزة كمسودة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>تعذّر حذف المسودة</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>تعذّر إنشاء الفاتورة</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>تعذّر إنشاء القيود المتكررة</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>لا شيء مستحق</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>كل البنود المتكررة محدّثة حتى %@.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>مسودات للمراجعة: %ld. سُجّلت تلقائيًا: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>الفواتير المُنشأة: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>فواتير الموردين المُنشأة: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>القيود المُنشأة: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>تعذّر ترحيل %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>دفاتر Kelvo (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>تعذّر نقله إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>نُقل «%@» إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>عرض سلة المهملات</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>لا توجد سلة مهملات لهذا المستخدم على هذا الحاسوب: مجلد البيانات غير معروف.</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>تعذّر إنشاء مجلد سلة المهملات في «%@».</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>تعذّر إنشاء الدفاتر النموذجية</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>إنشاء مساحة عمل</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>تعذّر إنشاء مساحة العمل</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>استيراد ودمج</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>البنود المضافة: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>موجودة في دفاترك أصلًا: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>مختلفة عن نسختك (احتُفظ بنسختك): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>تم استيراد «%@»</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>تعذّر استيراد ذلك الملف</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>تصدير نسخة</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>حذف المسودة %@؟</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>يمكنك التراجع عن هذا من «النشاط».</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>التراجع عن الكل (%ld)؟</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>يعود كل سجل مسّته هذه التغييرات إلى ما كان عليه، وكلٌّ منها تغيير يمكنك إعادته.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>التراجع عن الكل</translation>
    </message>
    <message>
        <source>You</source>
        <translation>أنت</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>أجرى %@ هذا التغيير في %@. التراجع يعيد كل سجل إلى ما كان عليه، كتغيير جديد واحد يمكنك إعادته.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>السجلات التي يمسّها: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>تُستبدل التغييرات اللاحقة على السجلات نفسها.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>التراجع عن «%@»؟</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>التراجع على أي حال</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>التراجع عن التغيير</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>إزالة %@؟</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>التراجع يزيله من الدفاتر تمامًا. للاحتفاظ بأثر، أبطِله بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>الإبطال بدلًا من ذلك</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>الضرائب</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>ميزان المراجعة</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>مساحة العمل</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>الشهر الماضي</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>هذا الربع</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>الربع الماضي</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>هذه السنة</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>السنة الماضية</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>منذ بداية السنة</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>آخر ١٢ شهرًا</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>نهاية الشهر الماضي</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>نهاية الربع الماضي</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>نهاية السنة الماضية</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>نهاية هذه السنة</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>نطاق مخصص</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>الدفاتر مقفلة طوال هذه الفترة</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>لن يتغير شيء حتى يصبح النطاق صالحًا؛ تحتفظ الصفحة بآخر فترة صحيحة.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>الأصول</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>الخصوم</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>حقوق الملكية</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>الإيرادات</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>المصروفات</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>حسابات أخرى</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>في هذه الدفاتر</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>الشائعة</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>كل العملات</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختر…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>أي لون</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>اختر لونًا من الشاشة</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>للأمام</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>مساعدة لهذه الشاشة</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>إخفاء الشريط الجانبي</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>إظهار الشريط الجانبي</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>يحتاج إليك: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>لا شيء يحتاج إليك</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>افتح لوحة الذكاء الاصطناعي (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا توجد نتائج مطابقة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>اقتراحات</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>أو اكتب قيمتك الخاصة في الحقل.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 مطابَق في تسوية بنكية منتهية. أعد فتح تلك التسوية أولًا.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>غيّر وكيل %1 أثناء تحريرك. احتُفظ بنسختك؛ وتغيير الوكيل موجود في سجل النشاط.</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>يجب أن يتساوى المدين (%1) والدائن (%2).</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>فشل الحفظ · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>الدفاتر مقفلة حتى %1. اختر تاريخًا لاحقًا.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>لا يوجد سعر %1 لـ %2. أضف سعرًا في الإعدادات ← العملات، ثم استورد مرة أخرى.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>تم التراجع عن «%1»</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>يمكن لـ %@ الاتصال. اطلب منه المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>يريد %@ الاتصال بـ Kelvo</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>يريد %@ إنشاء مساحة عمل</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>لن يتمكن %@ من الاتصال</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>يطلب برنامج على هذا الكمبيوتر العمل في دفاترك. اسمح له فقط إذا كنت قد أعددته للتو.</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>مجموعة دفاتر منفصلة، تُحفظ كملف ‎.kelvo‎ تختاره.</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>تواصل تطبيقات الذكاء الاصطناعي العمل بالصلاحيات التي منحتها لها في وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>السماح</translation>
    </message>
    <message numerus="yes">
        <source>Also move its %ld backups to the Trash</source>
        <translation>
            <numerusform>انقل أيضًا نسخه الاحتياطية (%ld) إلى سلة المهملات</numerusform>
            <numerusform>انقل أيضًا نسخته الاحتياطية إلى سلة المهملات</numerusform>
            <numerusform>انقل أيضًا نسختيه الاحتياطيتين إلى سلة المهملات</numerusform>
            <numerusform>انقل أيضًا نسخه الاحتياطية الـ %ld إلى سلة المهملات</numerusform>
            <numerusform>انقل أيضًا نسخه الاحتياطية الـ %ld إلى سلة المهملات</numerusform>
            <numerusform>انقل أيضًا نسخه الاحتياطية الـ %ld إلى سلة المهملات</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>يستخدم برنامج آخر هذا الاسم بالفعل. اسمح لهذا البرنامج فقط إذا كنت قد أعددته للتو.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>اسأل الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>اسأل الوكيل: «%@»</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>لغة الدفاتر</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>بداية الدفاتر</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>اسم النشاط التجاري</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>شراء أو بيع أو دخل أو رسوم</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>يمكنه</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>التغيير في الإعدادات ← وكلاء الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>اختر شعارًا</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>اختيار صورة…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>إقفال الدفاتر</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>إغلاق لوحة الذكاء الاصطناعي (Ctrl+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>إقفال الدفاتر حتى %@؟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>تعذّر إقفال الدفاتر</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>تعذّر حفظ إجابتك</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>إنشاء مساحة عمل</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>إنشاء مساحة عمل…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>تم إنشاء «%@» لـ %@</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>عميل</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>عدم السماح</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>محاسبة بالقيد المزدوج تبقى على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>اسحب لتغيير الحجم · انقر مرتين للاستعادة</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>بداية السنة المالية</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>مطوي</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>عمل حر</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>إخفاء %@</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>تُضاف إلى قائمة مساحات العمل. يمكن للوكيل بعدها العمل فيها بالصلاحيات التي تحددها في الإعدادات ← وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>دفاتر Kelvo</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>‏Kelvo مقفل</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>نوع النشاط</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>كلمة مرور الدخول</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>نقل إلى سلة المهملات…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>نقل «%@» إلى سلة المهملات؟</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>أسماء الحسابات والرموز الضريبية الأولية، واللغة الافتراضية للفواتير. يحتفظ التطبيق نفسه بلغته، ويمكنك إعادة تسمية أي شيء لاحقًا.</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>تنقّل</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>جديد على مسك الدفاتر؟</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>مساحة عمل جديدة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>غير محفوظ على القرص</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>غير محفوظ · نموذج</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>غير موقّع</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>لا يمكن إضافة أو تغيير أي شيء في ذلك اليوم أو قبله حتى تعيد فتحه في الإعدادات. الأشهر المسوّاة والمدفوعة مكان جيد للإقفال.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>فتح مساحة عمل</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>جارٍ فتح %@…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>منتجات</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>النسبة (٪)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>اقرأ «القيد المزدوج في خمس دقائق»</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>تسجيل صفقة %@</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>إزالة من القائمة</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>إزالة الصورة</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>عملة التقارير</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated the day before the books start. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>تستخدم التقارير والميزانيات والأهداف عملة التقارير؛ ويمكن للحسابات أن تحمل عملات أخرى. تُؤرَّخ الأرصدة الافتتاحية باليوم السابق لبداية الدفاتر. ستضيف عنوانك ورقمك الضريبي في قائمة الإعداد.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>ضريبة المبيعات</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>دفاتر نموذجية</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>يُحفظ باسم</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>محفوظ · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>البحث والأوامر (Ctrl+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>ابحث أو شغّل أمرًا أو اسأل الذكاء الاصطناعي…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>خدمات</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>الإعدادات ← الخصوصية والأمان</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>إظهار %@</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>موقّع من</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>ابدأ صغيرًا</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>ابدأ دفاترك</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>دليل الحسابات الأولي</translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>
            <numerusform>يبدأ بـ %ld حساب دون رموز ضريبية. غيّر أيًّا منها لاحقًا في دليل الحسابات.</numerusform>
            <numerusform>يبدأ بحساب واحد دون رموز ضريبية. غيّر أيًّا منها لاحقًا في دليل الحسابات.</numerusform>
            <numerusform>يبدأ بحسابين دون رموز ضريبية. غيّر أيًّا منها لاحقًا في دليل الحسابات.</numerusform>
            <numerusform>يبدأ بـ %ld حسابات دون رموز ضريبية. غيّر أيًّا منها لاحقًا في دليل الحسابات.</numerusform>
            <numerusform>يبدأ بـ %ld حسابًا دون رموز ضريبية. غيّر أيًّا منها لاحقًا في دليل الحسابات.</numerusform>
            <numerusform>يبدأ بـ %ld حساب دون رموز ضريبية. غيّر أيًّا منها لاحقًا في دليل الحسابات.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>
            <numerusform>يبدأ بـ %ld حساب والرموز الضريبية %@. غيّر أيًّا منها لاحقًا.</numerusform>
            <numerusform>يبدأ بحساب واحد والرموز الضريبية %2$@. غيّر أيًّا منها لاحقًا.</numerusform>
            <numerusform>يبدأ بحسابين والرموز الضريبية %2$@. غيّر أيًّا منها لاحقًا.</numerusform>
            <numerusform>يبدأ بـ %ld حسابات والرموز الضريبية %@. غيّر أيًّا منها لاحقًا.</numerusform>
            <numerusform>يبدأ بـ %ld حسابًا والرموز الضريبية %@. غيّر أيًّا منها لاحقًا.</numerusform>
            <numerusform>يبدأ بـ %ld حساب والرموز الضريبية %@. غيّر أيًّا منها لاحقًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>تبديل مساحة العمل</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>ضريبة على المبيعات</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>كلمة المرور غير صحيحة. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>لم يعد هذا السجل في الدفاتر، لذا أُغلق محرّره.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>محادثة الذكاء الاصطناعي غير متاحة بعد في هذا الإصدار، لذا لم يُرسَل السؤال.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>محادثة الذكاء الاصطناعي غير متاحة بعد في هذا الإصدار.</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>يُنقل الملف إلى سلة المهملات. يمكنك إعادته من مدير الملفات حتى تفرغ السلة. لا يمكن للوكلاء حذف مساحات العمل أبدًا.</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>هذا المحرر غير متاح بعد في هذا الإصدار.</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>هذه الشاشة غير متاحة بعد في هذا الإصدار.</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>لا يستطيع هذا الإصدار التحقق من كلمة المرور بعد، لذا لا يمكنه إلغاء القفل.</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>اكتب %@ للتأكيد</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>اكتب كلمة المرور التي تستخدمها لتسجيل الدخول إلى هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>ضريبة القيمة المضافة · ضريبة السلع والخدمات</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>مورّد</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>مرحبًا بك في Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>ما تسمح به الإعدادات ← وكلاء الذكاء الاصطناعي، في كل مساحة عمل في قائمتك</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>ما تسمح به الإعدادات ← وكلاء الذكاء الاصطناعي، في مساحة العمل المفتوحة في Kelvo</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>مساحات العمل</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>تُخزَّن دفاترك على هذا الكمبيوتر فقط</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>يُطلب منك الرد مرة واحدة لكل برنامج. إذا استخدم برنامج آخر الاسم نفسه، يسألك Kelvo مرة أخرى.</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>مثلًا: استوديو هاربر آند باين</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>«%@» غير متاح بعد في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>معاملة</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>حساب نقدي</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>إعادة تسمية المجموعة</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>عنصر متكرر</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>جهة اتصال</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>رمز ضريبي</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>مستند</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>تسجيل دفعة</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>تسجيل استرداد</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>تسجيل دفعة ضريبية</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>تسجيل استرداد ضريبي</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>وضع علامة كمُقدَّم</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>تغيير السيناريو</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>الميزانية</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>هدف</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>استيراد كشف حساب بنكي</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>اقتراح الإعداد</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>كشف حساب العميل</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>حيازة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>صفقة</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>تحديث الأسعار</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>استيراد الصفقات</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>إبطال القيد</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>مزوّد الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>التغييرات المعلّقة</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>قيمة الشركة</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>إعدادات الاستثمار</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>وكالة، استوديو، استشارات</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>متجر، تجارة إلكترونية، جملة</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>شخص واحد، عمل للعملاء</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>فقط ما يحتاجه Kelvo ليعمل؛ أضف الباقي أثناء العمل</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>بلا ضريبة</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>مثلًا: 8.25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>مثلًا: 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>انتقال إلى</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>الحسابات وجهات الاتصال</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>الفواتير وفواتير الموردين</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>القيود</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>معاملة جديدة</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>فاتورة جديدة</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>فاتورة مورد جديدة</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>عنصر متكرر جديد</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>حساب جديد</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>جهة اتصال جديدة</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>إنشاء المسودات المستحقة</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>استيراد كشف حساب بنكي…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>حيازة جديدة</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>تسجيل صفقة</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>استيراد الصفقات من وسيط…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>نسخ احتياطي الآن</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>تصدير نسخة…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>ابدأ دفاتري</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>سمِّ نشاطك، واختر دليل الحسابات وعملتك. نحو دقيقتين.</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>استكشف النموذج</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>‏Kelvo Studio، استوديو تصميم بدفاتر سنتين. لا شيء تفعله هناك يمس دفاترك.</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>فتح ملف…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>ملف ‎.kelvo‎ من نسخة احتياطية أو من محاسبك أو من كمبيوتر آخر.</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>مساحة عمل جديدة…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>فتح الدفاتر النموذجية</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>ملف النشاط التجاري…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>لا نتائج لـ «%@»</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>مقترحة</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>بلا مجموعة</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>ابحث عن مجموعة أو أنشئها</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>إنشاء المجموعة «%@»</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>لا مجموعات لهذا النوع بعد. اكتب اسمًا لإنشاء واحدة.</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>تُعرض مجموعات نوع هذا الحساب فقط.</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>تعذّر التحقق من كلمة المرور: %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>خصم</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>الدفعة %ld من %ld</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@ على %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>قبِله</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>اسم الحساب</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>رقم الحساب</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>المبلغ المستحق</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>المستحق الآن</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>المبلغ كتابةً</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>المبلغ المدفوع</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>عناية: %@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>الرصيد المستحق</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>البنك</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>تُطبع بيانات البنك عند إصدار الفاتورة.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>فاتورة مورّد</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>فاتورة مورّد من %@</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>فُوترت كاملةً في %@، وتُدفع على أجزاء</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>فاتورة إلى</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>الفرع أو SWIFT أو IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>رصيد منقول</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>رصيد مُرحَّل</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>إجمالي العقد</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>إشعار دائن</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>إجمالي الإشعار</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>المُعاد</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>التاريخ والاسم والتوقيع</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>مسودة</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>مسودة · لم تُصدر بعد، لا تدفعها.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <source>For</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>نسخة داخلية</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>نسخة داخلية من فاتورة المورّد.</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>فاتورة</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>الفاتورة %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>إجمالي الفاتورة</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>تاريخ الإصدار</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>المتبقي بعد هذه</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>المتبقي للدفع</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>الدفعة التالية</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>لا يوجد حساب بنكي بعملة %@. اطلب بيانات الدفع من %@.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>ليس بعد</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>لم تُدفع بعد</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>لا شيء آخر للدفع</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>يُعطى الرقم عند الإصدار</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>مدفوعة</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>دُفعت كاملةً في %@. شكرًا لك!</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>المدفوع حتى الآن</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>مدفوعة جزئيًا</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>الدفع إلى</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>الدفع بتحويل بنكي</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>خطة الدفع</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>طلب دفع</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>تُخصم الدفعات من أقدم دفعة أولًا.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>أسئلة؟ %@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>عرض سعر</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>استُلم %@ من %@ · في %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>المبلغ المستحق ردّه</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>أُرسلت</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>الختم والتوقيع</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>المجموع الفرعي</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>المجموع الفرعي · شامل الخصومات</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>الرقم الضريبي %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>رقم السجل %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>الدفعة</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>الدفعات</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld دفعات</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld دفعات، فُوترت كاملةً</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>شكرًا لتعاملك معنا.</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>هذا الإشعار</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>يخفّض هذا الإشعار الدائن الفاتورة %@.</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>أُلغيت هذه الفاتورة. لا تدفعها.</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>تُغلق هذه الدفعة الفاتورة %@.</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>هذا الطلب</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>ثم</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>الإجمالي (%@)</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>إجمالي المستحق الآن</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>غير مدفوعة</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>صالح حتى</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>إشعار دائن من مورّد</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>تابع</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>نسخة داخلية</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>الدفعة %ld من %ld</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ يحتفظ بـ %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@ في %@</translation>
    </message>
    <message>
        <source>%@ in %@ [an amount in a month]</source>
        <translation>%@ في %@</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ غير مرتبط بأي فاتورة مورد</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ غير مرتبط بأي فاتورة</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>كشف %@ أظهر %@ · مُسوّى</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@، لذا يبقى.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>
            <numerusform>%ld حساب يطابق «%@» في الاسم أو الرمز أو المجموعة.</numerusform>
            <numerusform>حساب واحد يطابق «%2$@» في الاسم أو الرمز أو المجموعة.</numerusform>
            <numerusform>حسابان يطابقان «%2$@» في الاسم أو الرمز أو المجموعة.</numerusform>
            <numerusform>%ld حسابات تطابق «%@» في الاسم أو الرمز أو المجموعة.</numerusform>
            <numerusform>%ld حسابًا تطابق «%@» في الاسم أو الرمز أو المجموعة.</numerusform>
            <numerusform>%ld حساب تطابق «%@» في الاسم أو الرمز أو المجموعة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld مؤرشفة مخفية</translation>
    </message>
    <message numerus="yes">
        <source>%ld characters</source>
        <translation>
            <numerusform>%ld حرف</numerusform>
            <numerusform>حرف واحد</numerusform>
            <numerusform>حرفان</numerusform>
            <numerusform>%ld أحرف</numerusform>
            <numerusform>%ld حرفًا</numerusform>
            <numerusform>%ld حرف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries</source>
        <translation>
            <numerusform>%ld قيد</numerusform>
            <numerusform>قيد واحد</numerusform>
            <numerusform>قيدان</numerusform>
            <numerusform>%ld قيود</numerusform>
            <numerusform>%ld قيدًا</numerusform>
            <numerusform>%ld قيد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>
            <numerusform>%ld قيد يستخدمه، لذا يبقى النوع %@.</numerusform>
            <numerusform>قيد واحد يستخدمه، لذا يبقى النوع %2$@.</numerusform>
            <numerusform>قيدان يستخدمانه، لذا يبقى النوع %2$@.</numerusform>
            <numerusform>%ld قيود تستخدمه، لذا يبقى النوع %@.</numerusform>
            <numerusform>%ld قيدًا تستخدمه، لذا يبقى النوع %@.</numerusform>
            <numerusform>%ld قيد تستخدمه، لذا يبقى النوع %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld groups</source>
        <translation>
            <numerusform>%ld مجموعة</numerusform>
            <numerusform>مجموعة واحدة</numerusform>
            <numerusform>مجموعتان</numerusform>
            <numerusform>%ld مجموعات</numerusform>
            <numerusform>%ld مجموعةً</numerusform>
            <numerusform>%ld مجموعة</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld من %ld معروضة</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld مؤرشفة</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>يظهر حساب البنك أو النقد أو البطاقة في البنوك ويمكن تسويته.</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>حسابات من خمسة أنواع، مجمّعة كما تُعدّ معظم الشركات تقاريرها. أعد تسمية الحسابات أو أضفها أو أرشفها أثناء العمل؛ تمتلئ الأرصدة كلما سجّلت معاملات وفواتير وفواتير موردين.</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>إضافة حساب</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>إضافة حساب هنا</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>أضف حسابًا بنكيًا آخر لتحريره.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>أرشفة</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>أرشفة %@؟</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>مؤرشف</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>يُبحث في الحسابات المؤرشفة أيضًا عند تشغيل «إظهار المؤرشفة».</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>يُبحث في الحسابات المؤرشفة أيضًا.</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>مؤرشف · مخفي من القوائم والمنتقيات. لا يمكن ترحيل شيء جديد هنا.</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>أرشفة…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>أصل</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>الأصول = الخصوم + حقوق الملكية + الدخل − المصروفات</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>الأصول لا تساوي الخصوم + حقوق الملكية + الدخل − المصروفات. هناك قيد مُرحَّل غير متوازن.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>بنك</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>حساب بنكي</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>حسابات البنك والنقد والبطاقات أصول أو خصوم: اختر «أصل» أو «التزام» لتحديد أحدها.</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>تُرحِّل فواتير الموردين ما تدين به للموردين إلى هذا الحساب.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>بطاقة</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>بطاقة</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>نقد</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>حساب نقدي</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>اختر أولًا حسابًا آخر لهذه المهمة في نموذج حسابه.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>نسخ الرمز</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>تعذّر حذف الحساب</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>تعذّرت إزالة المجموعة</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>تعذّر حفظ الحساب</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>دائن</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>العملات</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>مدين</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>حذف %@؟</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>حذف…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>لا يطابق فواتير الموردين المفتوحة</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>لا يطابق الفواتير المفتوحة</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>سنوات سابقة</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>المكتسب في %@</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>المكتسب منذ %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>أرباح السنوات السابقة · غير مُرحَّلة</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>تعديل الحساب</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>أرباح وخسائر الصرف</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>مصروف</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>تُقيَّد هنا أرباح وخسائر أسعار الصرف.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>إجراءات المجموعة</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>إخفاء غير المستخدمة</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>الدخل − المصروفات</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>تُرحِّل الفواتير ما يدين به العملاء إلى هذا الحساب.</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>يظهر في دليل حساباتك والمنتقيات والتقارير.</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>لا قيود عليه، لذا لن يتغير شيء آخر. يمكنك التراجع عن ذلك من «النشاط».</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>لا قيود عليه.</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>سيختفي من القوائم والمنتقيات، ولن يمكن ترحيل شيء جديد إليه. يبقى سجله في الدفاتر وكل تقرير، ويعيده «استعادة».</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>
            <numerusform>تبقى حساباتها الـ %ld وتخرج من المجموعة. لا يتغير شيء في الدفاتر.</numerusform>
            <numerusform>يبقى حسابها ويخرج من المجموعة. لا يتغير شيء في الدفاتر.</numerusform>
            <numerusform>يبقى حساباها ويخرجان من المجموعة. لا يتغير شيء في الدفاتر.</numerusform>
            <numerusform>تبقى حساباتها الـ %ld وتخرج من المجموعة. لا يتغير شيء في الدفاتر.</numerusform>
            <numerusform>تبقى حساباتها الـ %ld وتخرج من المجموعة. لا يتغير شيء في الدفاتر.</numerusform>
            <numerusform>تبقى حساباتها الـ %ld وتخرج من المجموعة. لا يتغير شيء في الدفاتر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>
            <numerusform>لا يزال %ld قيد و%@ محسوبة في %@ وكل تقرير.</numerusform>
            <numerusform>لا يزال قيده و%2$@ محسوبين في %3$@ وكل تقرير.</numerusform>
            <numerusform>لا يزال قيداه و%2$@ محسوبة في %3$@ وكل تقرير.</numerusform>
            <numerusform>لا تزال قيوده الـ %ld و%@ محسوبة في %@ وكل تقرير.</numerusform>
            <numerusform>لا يزال %ld قيدًا له و%@ محسوبة في %@ وكل تقرير.</numerusform>
            <numerusform>لا يزال %ld قيد له و%@ محسوبة في %@ وكل تقرير.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>يبقى حسابها ويخرج من المجموعة. لا يتغير شيء في الدفاتر.</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>لا يزال رصيده البالغ %@ محسوبًا في الإجماليات.</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>لا يزال قيده و%@ محسوبين في %@ وكل تقرير.</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>إنه حسابك البنكي الوحيد، لذا تحتاجه البنوك والمعاملات.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>آخر قيد</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>آخر تسوية</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>تعرّف على الدليل</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>التزام</translation>
    </message>
    <message>
        <source>List</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>مقفل ما دام يؤدي هذه المهمة.</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>المطابقات</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>دمج في…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>تستخدم معظم الحسابات عملة واحدة. يمكن لمحفظة متعددة العملات أن تحمل عدة عملات.</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>سمِّه لإضافته</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>جرى البحث في الاسم والرمز والمجموعة.</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>لم تجرِ تسويته قط</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>حساب جديد في %@</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>التالي المتاح</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>لا قيود تستخدم هذا الحساب بعد، لذا يمكن حذفه.</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>لا قيود بعد</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>لم يستخدم أحد هذا الحساب بعد، لذا يمكن حذفه من قائمة ….</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>لم يستخدم أحد هذا الحساب بعد. إنه يؤدي مهمة للتطبيق، لذا يبقى.</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>لم يُحدَّد شيء: يُرحِّل بـ %@، عملة الدفاتر.</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>الرصيد الطبيعي</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>لم يُرحَّل شيء بعد، لذا كل الحسابات غير مستخدمة.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>لا شيء للعرض</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>فرق %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>الحساب البنكي الوحيد</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>فتح في الأستاذ</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>اختر واحدة، أو اكتب اسمًا لإنشائها.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>ربح السنوات المالية السابقة. يبدأ الدخل والمصروفات من جديد في كل سنة مالية، لذا يُبقي هذا السطر الدفاتر متوازنة. لا يُرحَّل شيء.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>تسوية</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>إزالة المجموعة</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>إزالة المجموعة…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>إزالة المجموعة «%@»؟</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>إعادة تسمية المجموعة…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>الدور</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>ابحث بالاسم أو الرمز أو المجموعة</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>البحث في الأسماء والرموز وأسماء المجموعات</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>إظهار المؤرشفة</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>إظهار الحسابات المؤرشفة</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>يظهر في البنوك ويمكن تسويته.</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>المنفق في %@</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>المنفق منذ %@</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>مستخدم في</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>تستخدمه فواتير الموردين</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>تستخدمه الفواتير</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>يمكنك إعادة تسميته، لكن لا يمكن حذفه أو أرشفته أو تغيير نوعه ما دام يؤدي هذه المهمة.</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>دليلك المبدئي</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>مثلًا: اشتراكات البرمجيات</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>من قائمة المجموعة</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>اسم المجموعة مطابق</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>دائن</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>آخرها %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>لا قيود</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>لا شيء منذ %@</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>قيد واحد</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>مستحق</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>معروض ما دام مفتوحًا</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>كل الحسابات هنا غير مستخدمة. أوقف «إخفاء غير المستخدمة» لرؤيتها.</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ موجودة بالفعل في %@.</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>تختفي %@ وتحتفظ حساباتها برموزها وأسمائها وسجلها. لا يتغير شيء في الدفاتر.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts in %@</source>
        <translation>
            <numerusform>%ld حساب في %@</numerusform>
            <numerusform>حساب واحد في %2$@</numerusform>
            <numerusform>حسابان في %2$@</numerusform>
            <numerusform>%ld حسابات في %@</numerusform>
            <numerusform>%ld حسابًا في %@</numerusform>
            <numerusform>%ld حساب في %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>اختر مجموعة</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>تعذّر دمج المجموعات</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>تعذّرت إعادة تسمية المجموعة</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>دمج %@ في…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>دمج في %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>لا يتغير شيء في الدفاتر.</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>تُعرض مجموعات %@ فقط.</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld accounts.</source>
        <translation>
            <numerusform>يعيد تسميتها في جميع الحسابات الـ %ld.</numerusform>
            <numerusform>يعيد تسميتها في حسابها.</numerusform>
            <numerusform>يعيد تسميتها في كلا الحسابين.</numerusform>
            <numerusform>يعيد تسميتها في جميع الحسابات الـ %ld.</numerusform>
            <numerusform>يعيد تسميتها في جميع الحسابات الـ %ld.</numerusform>
            <numerusform>يعيد تسميتها في جميع الحسابات الـ %ld.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>يعيد تسميتها في حسابها.</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>لا توجد مجموعة أخرى في %@ للدمج فيها. أعد تسميتها لإنشاء واحدة.</translation>
    </message>
    <message numerus="yes">
        <source>%ld pages</source>
        <translation>
            <numerusform>%ld صفحة</numerusform>
            <numerusform>صفحة واحدة</numerusform>
            <numerusform>صفحتان</numerusform>
            <numerusform>%ld صفحات</numerusform>
            <numerusform>%ld صفحةً</numerusform>
            <numerusform>%ld صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>الفاتورة كاملة</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>طلب دفع · الدفعة %ld من %ld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>لم يعد في الدفاتر</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>حُذف هذا المستند أو تم التراجع عنه.</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>تعذّر إنشاء المعاينة</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>جرّب تصدير PDF بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>تعذّر التصدير</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>حماية ملف PDF بكلمة مرور</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>لا يُفتح إلا بكلمة المرور. أرسل كلمة المرور منفصلةً، برسالة أو مكالمة.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>اقتراح</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>استخدم ٦ أحرف على الأقل.</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>استخدم ٦ أحرف على الأقل لكلمة المرور، أو ألغِ تحديد حماية ملف PDF بكلمة مرور.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>تمامًا كما يبدو ملف PDF</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>ملاءمة الصفحة أو عرضها بحجم ١٠٠٪</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld فاتورة مورد لا تزال مفتوحة (%@) على %@.</numerusform>
            <numerusform>فاتورة مورد واحدة لا تزال مفتوحة (%2$@) على %3$@.</numerusform>
            <numerusform>فاتورتا مورد لا تزالان مفتوحتين (%2$@) على %3$@.</numerusform>
            <numerusform>%ld فواتير موردين لا تزال مفتوحة (%@) على %@.</numerusform>
            <numerusform>%ld فاتورةَ مورد لا تزال مفتوحة (%@) على %@.</numerusform>
            <numerusform>%ld فاتورة مورد لا تزال مفتوحة (%@) على %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld فاتورة لا تزال مفتوحة (%@) على %@.</numerusform>
            <numerusform>فاتورة واحدة لا تزال مفتوحة (%2$@) على %3$@.</numerusform>
            <numerusform>فاتورتان لا تزالان مفتوحتين (%2$@) على %3$@.</numerusform>
            <numerusform>%ld فواتير لا تزال مفتوحة (%@) على %@.</numerusform>
            <numerusform>%ld فاتورةً لا تزال مفتوحة (%@) على %@.</numerusform>
            <numerusform>%ld فاتورة لا تزال مفتوحة (%@) على %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>فاتورة مورد واحدة لا تزال مفتوحة (%@) على %@.</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>فاتورة واحدة لا تزال مفتوحة (%@) على %@.</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>تستمر فواتير الموردين الصادرة بالفعل في التسوية على %@: تسوّي دفعاتها ومبالغها المستردة وإشعاراتها الدائنة الحساب الذي صدرت عليه.</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>اختر حسابًا</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>تعذّر تبديل الحساب</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>من الآن فصاعدًا، تُرحِّل كل فاتورة مورد جديدة ما تدين به إلى %@.</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>من الآن فصاعدًا، تُرحِّل كل فاتورة جديدة ما يدين به العميل إلى %@.</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>من الآن فصاعدًا، تُقيَّد أرباح وخسائر أسعار الصرف في %@.</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>سلّم هذه المهمة إلى</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>تستمر الفواتير الصادرة بالفعل في التسوية على %@: تسوّي دفعاتها ومبالغها المستردة وإشعاراتها الدائنة الحساب الذي صدرت عليه.</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>لا يوجد حساب آخر يمكنه أداء هذه المهمة بعد: أضف حسابًا من النوع نفسه أولًا.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>لا تنتقل القيود السابقة: يحتفظ %@ برصيده %@ وبسجله.</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>تبديل…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>تُسدَّد هناك، لذا يحمل الحسابان جزءًا منها لفترة؛ ويجمعها تقرير أعمار الذمم والفحص في اللوحة.</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>استخدام %@</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>استخدام %@ لفواتير الموردين</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>استخدام %@ لفواتير الموردين؟</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>استخدام %@ لأرباح وخسائر الصرف؟</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>استخدام %@ للفواتير</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>استخدام %@ للفواتير؟</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>يمكنك التبديل مرة أخرى من هنا في أي وقت.</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>يحاول Kelvo %@.</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>اكتب كلمة مرور تسجيل الدخول للسماح بذلك.</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · لا سعر</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>الأرصدة</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>النشاط الأخير</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>بـ %@</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>يثبّت %@ الفواصل لكل فواتيره، لذا تُكتب هذه الفاتورة بـ%@ هكذا %@، لا %@.</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>هذه الفاتورة بـ%@ و%@، لذا تُكتب المبالغ هكذا %@.</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>تبقى دفاترك بـ%@ (%@).</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>كيف تُكتب المبالغ في هذه الفاتورة</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>القيود المُرحَّلة مباشرة إلى هذا الحساب لا تنتمي إلى فاتورة مورد، لذا لا تظهر أبدًا كمبلغ مستحق الدفع.</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>القيود المُرحَّلة مباشرة إلى هذا الحساب لا تنتمي إلى فاتورة، لذا لا يُطالَب أحد بدفعها. استخدم فاتورة، أو رحّلها إلى حساب آخر.</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>في الدفاتر</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>يطابق فواتير الموردين المفتوحة</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>يطابق الفواتير المفتوحة</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>غير مرتبط بمستند</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>فواتير الموردين المفتوحة</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>الفواتير المفتوحة</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>تُطبع بـ%@ و%@ لـ%@. تبقى شاشات التطبيق على %@.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>قبل بدء دفاترك</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>انقر لفتح الأستاذ</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>رصيد نهاية الشهر</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>الإجمالي الشهري</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>تبدأ الدفاتر %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>لم تبدأ %@ بعد. ستظهر هنا السطور المؤرخة فيها عند ترحيلها.</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>الدفاتر مقفلة حتى %@ · لا يمكن تغيير السطور أعلاه</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>الرصيد الختامي · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>السنة المالية %@ · الإعدادات ← السنة المالية والإقفال</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>سنة مالية جديدة · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>سنة مالية جديدة · %@ · يبدأ الرصيد من ٠ مجددًا</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>لا توجد سطور في %@. لم يتغير الرصيد.</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>الرصيد الافتتاحي · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>ربح السنة المالية المنتهية في %@ · أضيف في %@</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>منذ بداية السنة المالية · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>ربح كل السنوات المالية قبل %@، محسوبًا من الإيرادات والمصروفات · مُدرج في الرصيد الافتتاحي</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>تغيير…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>السنة المالية للدفاتر مضبوطة لتبدأ في الشهر %ld، وهو شهر غير موجود، لذا تُحسب التواريخ المقترحة من %@.</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>العلامة التجارية</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>تعذّر تغيير العلامة التجارية</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>تعذّر تغيير اللغة</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>لغة العميل · %@</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>اسأل الوكيل</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>تصدير نسخة…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>مساعدة لهذه الشاشة</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>إخفاء الشريط الجانبي</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>استيراد ودمج…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>استيراد كشف حساب بنكي…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>مساعدة Kelvo</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>معاملة جديدة…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>مساحة عمل جديدة…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>فتح دفاتر نموذجية جديدة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>إعادة %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>البحث والأوامر…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>إظهار الشريط الجانبي</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>تبديل مساحة العمل…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>تراجع عن %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>%@ created “%@”</source>
        <translation>أنشأ %@ «%@»</translation>
    </message>
    <message>
        <source>%@ per 1 %@</source>
        <translation>%@ لكل 1 %@</translation>
    </message>
    <message>
        <source>%@ proposes a setup for %@</source>
        <translation>يقترح %@ إعدادًا لـ %@</translation>
    </message>
    <message>
        <source>%@ rate on %@</source>
        <translation>سعر %@ في %@</translation>
    </message>
    <message>
        <source>1 problem to fix</source>
        <translation>مشكلة واحدة يجب إصلاحها</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>الحسابات</translation>
    </message>
    <message>
        <source>Accounts [money accounts]</source>
        <translation>الحسابات</translation>
    </message>
    <message>
        <source>Accounts &amp; settings</source>
        <translation>الحسابات والإعدادات</translation>
    </message>
    <message>
        <source>Accounts, entries, reports, activity, contacts</source>
        <translation>الحسابات والقيود والتقارير والنشاط وجهات الاتصال</translation>
    </message>
    <message>
        <source>Add and change brands; delete only brands without invoices</source>
        <translation>إضافة العلامات التجارية وتغييرها؛ لا يُحذف إلا ما ليس له فواتير</translation>
    </message>
    <message>
        <source>Add and edit customers and vendors</source>
        <translation>إضافة العملاء والموردين وتعديلهم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Agents are waiting for you</source>
        <translation>وكلاء ينتظرونك</translation>
    </message>
    <message>
        <source>An agent</source>
        <translation>وكيل</translation>
    </message>
    <message>
        <source>Apply setup</source>
        <translation>تطبيق الإعداد</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>موافقة</translation>
    </message>
    <message>
        <source>Approve all (%ld)</source>
        <translation>الموافقة على الكل (%ld)</translation>
    </message>
    <message>
        <source>Balanced · Apply will post one opening entry dated %@</source>
        <translation>متوازن · سيسجّل التطبيق قيدًا افتتاحيًا واحدًا بتاريخ %@</translation>
    </message>
    <message>
        <source>Balances on %@ · the books start %@</source>
        <translation>الأرصدة في %@ · تبدأ الدفاتر في %@</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>العلامات التجارية</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>تغيّر</translation>
    </message>
    <message>
        <source>Chart of accounts, opening balances, tax codes, business details</source>
        <translation>دليل الحسابات والأرصدة الافتتاحية والرموز الضريبية وبيانات النشاط</translation>
    </message>
    <message>
        <source>Create, edit, issue, credit and void them; payments and refunds</source>
        <translation>إنشاؤها وتعديلها وإصدارها وإشعارات دائنة لها وإلغاؤها؛ المدفوعات والمبالغ المستردة</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message numerus="yes">
        <source>Decline %ld changes?</source>
        <translation>
            <numerusform>رفض %ld تغيير؟</numerusform>
            <numerusform>رفض تغيير واحد؟</numerusform>
            <numerusform>رفض تغييرين؟</numerusform>
            <numerusform>رفض %ld تغييرات؟</numerusform>
            <numerusform>رفض %ld تغييرًا؟</numerusform>
            <numerusform>رفض %ld تغيير؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Decline all</source>
        <translation>رفض الكل</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Discard the setup from %@?</source>
        <translation>تجاهل الإعداد المقترح من %@؟</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Holdings, trades, prices and month-end revaluation</source>
        <translation>الحيازات والصفقات والأسعار وإعادة التقييم في نهاية الشهر</translation>
    </message>
    <message>
        <source>Income tax rate</source>
        <translation>نسبة ضريبة الدخل</translation>
    </message>
    <message>
        <source>Invoice language</source>
        <translation>لغة الفواتير</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>دون تغيير</translation>
    </message>
    <message>
        <source>Legal name</source>
        <translation>الاسم القانوني</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>New account %@ needs a name and a type (asset, liability, equity, income or expense).</source>
        <translation>يحتاج الحساب الجديد %@ إلى اسم ونوع (أصل أو التزام أو حقوق ملكية أو إيراد أو مصروف).</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>القيمة الجديدة</translation>
    </message>
    <message>
        <source>No %@ rate for %@. Add one to rates or give the line a rate.</source>
        <translation>لا يوجد سعر لـ %@ في %@. أضف سعرًا إلى الأسعار أو أعطِ السطر سعرًا.</translation>
    </message>
    <message>
        <source>No account with code %@, and the proposal doesn’t add one.</source>
        <translation>لا يوجد حساب بالرمز %@، والاقتراح لا يضيفه.</translation>
    </message>
    <message>
        <source>Nothing in it is applied. %@ is told it was discarded. Your files stay; you can hand them over again.</source>
        <translation>لن يُطبَّق أي شيء منه. سيُبلَّغ %@ بأنه تم تجاهله. تبقى ملفاتك؛ ويمكنك تسليمها مرة أخرى.</translation>
    </message>
    <message>
        <source>Nothing in them is made. The agents are told they were declined.</source>
        <translation>لن يُنفَّذ أي شيء منها. سيُبلَّغ الوكلاء بأنها رُفضت.</translation>
    </message>
    <message>
        <source>Nothing is waiting.</source>
        <translation>لا شيء ينتظر.</translation>
    </message>
    <message>
        <source>Opening balances are dated</source>
        <translation>تاريخ الأرصدة الافتتاحية</translation>
    </message>
    <message>
        <source>Opening balances need a date: the day before the books start.</source>
        <translation>تحتاج الأرصدة الافتتاحية إلى تاريخ: اليوم السابق لبدء الدفاتر.</translation>
    </message>
    <message>
        <source>Opening balances on %@ are in a closed period (closed through %@).</source>
        <translation>تقع الأرصدة الافتتاحية في %@ ضمن فترة مقفلة (مقفلة حتى %@).</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ are dated on or before it.</source>
        <translation>يجب أن تسبق الأرصدة الافتتاحية في %@ كل القيود الأخرى، لكن %@ مؤرخة في ذلك اليوم أو قبله.</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ is dated on or before it.</source>
        <translation>يجب أن تسبق الأرصدة الافتتاحية في %@ كل القيود الأخرى، لكن %@ مؤرخ في ذلك اليوم أو قبله.</translation>
    </message>
    <message>
        <source>Other accounts already in the books stay as they are: %ld.</source>
        <translation>تبقى الحسابات الأخرى الموجودة في الدفاتر كما هي: %ld.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Preview · nothing is recorded until you apply. Applying makes one change, marked as %@’s, that you can undo from Activity.</source>
        <translation>معاينة · لا يُسجَّل شيء حتى تطبّقه. التطبيق تغيير واحد منسوب إلى %@، ويمكنك التراجع عنه من النشاط.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف التعريفي</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Read books &amp; reports</source>
        <translation>قراءة الدفاتر والتقارير</translation>
    </message>
    <message>
        <source>Record and import transactions, categories, rates, rules</source>
        <translation>تسجيل المعاملات واستيرادها والفئات والأسعار والقواعد</translation>
    </message>
    <message>
        <source>Record, edit, post and void entries</source>
        <translation>تسجيل القيود وتعديلها وترحيلها وإلغاؤها</translation>
    </message>
    <message>
        <source>Recurring items, budgets, goals and scenarios</source>
        <translation>البنود المتكررة والميزانيات والأهداف والسيناريوهات</translation>
    </message>
    <message>
        <source>Registration number</source>
        <translation>رقم السجل</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>أُعيدت تسميته</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Tax &amp; settings</source>
        <translation>الضرائب والإعدادات</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>الرقم الضريبي</translation>
    </message>
    <message>
        <source>Tax code %@ needs a liability account for the tax (payable_account_code).</source>
        <translation>يحتاج رمز الضريبة %@ إلى حساب التزام للضريبة (payable_account_code).</translation>
    </message>
    <message>
        <source>The balances were %@ short on the credit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>نقصت الأرصدة %@ في الجانب الدائن، لذا يذهب الفرق إلى %@. راجعه مع أرقام محاسبك؛ ويمكنك نقله لاحقًا بقيد يومية.</translation>
    </message>
    <message>
        <source>The balances were %@ short on the debit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>نقصت الأرصدة %@ في الجانب المدين، لذا يذهب الفرق إلى %@. راجعه مع أرقام محاسبك؛ ويمكنك نقله لاحقًا بقيد يومية.</translation>
    </message>
    <message>
        <source>The fiscal year can’t start in month %ld; use %ld–%ld.</source>
        <translation>لا يمكن أن تبدأ السنة المالية في الشهر %ld؛ استخدم %ld–%ld.</translation>
    </message>
    <message>
        <source>The proposal couldn’t be checked: ask %@ to send it again.</source>
        <translation>تعذّر فحص الاقتراح: اطلب من %@ إرساله مرة أخرى.</translation>
    </message>
    <message>
        <source>This can’t be applied as it is: %@ Ask %@ to fix it, or discard it.</source>
        <translation>لا يمكن تطبيقه كما هو: %@ اطلب من %@ إصلاحه، أو تجاهله.</translation>
    </message>
    <message>
        <source>Tick statement lines against the books; finishing needs Allow</source>
        <translation>مطابقة سطور الكشف مع الدفاتر؛ الإنهاء يحتاج إلى «السماح»</translation>
    </message>
    <message>
        <source>Total · %@</source>
        <translation>الإجمالي · %@</translation>
    </message>
    <message>
        <source>Transactions &amp; categories</source>
        <translation>المعاملات والفئات</translation>
    </message>
    <message>
        <source>Was %@</source>
        <translation>كان %@</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <source>You asked to approve these kinds of changes yourself. Each was checked against the books; approving makes it exactly as shown.</source>
        <translation>طلبت أن توافق بنفسك على هذه الأنواع من التغييرات. فُحص كل منها مقابل الدفاتر؛ والموافقة تنفّذه تمامًا كما يظهر.</translation>
    </message>
    <message>
        <source>%@ + %@ interest back · or renew it</source>
        <translation>يعود %@ + %@ فوائد · أو جدّده</translation>
    </message>
    <message>
        <source>%@ / mo</source>
        <translation>%@ / شهر</translation>
    </message>
    <message>
        <source>%@ above %@</source>
        <translation>%@ فوق %@</translation>
    </message>
    <message>
        <source>%@ back · or renew it</source>
        <translation>يعود %@ · أو جدّده</translation>
    </message>
    <message>
        <source>%@ back, with interest</source>
        <translation>يعود %@ مع الفوائد</translation>
    </message>
    <message>
        <source>%@ bill due %@</source>
        <translation>فاتورة المورّد %@ مستحقة في %@</translation>
    </message>
    <message>
        <source>%@ days</source>
        <translation>%@ يومًا</translation>
    </message>
    <message>
        <source>%@ down to %@</source>
        <translation>%@ حتى %@</translation>
    </message>
    <message>
        <source>%@ drafted %@</source>
        <translation>صاغ %@ المسودة %@</translation>
    </message>
    <message>
        <source>%@ has no price yet</source>
        <translation>لا يوجد سعر لـ %@ بعد</translation>
    </message>
    <message>
        <source>%@ in investments</source>
        <translation>%@ في الاستثمارات</translation>
    </message>
    <message>
        <source>%@ is a draft</source>
        <translation>%@ مسودة</translation>
    </message>
    <message>
        <source>%@ is due %@</source>
        <translation>%@ مستحقة في %@</translation>
    </message>
    <message>
        <source>%@ is overdue</source>
        <translation>%@ متأخرة</translation>
    </message>
    <message>
        <source>%@ matures %@</source>
        <translation>يستحق %@ في %@</translation>
    </message>
    <message>
        <source>%@ monthly recurring revenue</source>
        <translation>%@ إيرادات شهرية متكررة</translation>
    </message>
    <message>
        <source>%@ months</source>
        <translation>%@ أشهر</translation>
    </message>
    <message>
        <source>%@ net income a month</source>
        <translation>%@ صافي دخل شهريًا</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ من %@</translation>
    </message>
    <message>
        <source>%@ over budget</source>
        <translation>%@ تجاوز الميزانية</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ مستحقة</translation>
    </message>
    <message>
        <source>%@ owed so far</source>
        <translation>%@ مستحقة حتى الآن</translation>
    </message>
    <message>
        <source>%@ pays interest %@</source>
        <translation>يدفع %@ فوائد في %@</translation>
    </message>
    <message>
        <source>%@ price is a month old</source>
        <translation>سعر %@ عمره شهر</translation>
    </message>
    <message>
        <source>%@ revenue a month</source>
        <translation>%@ إيرادات شهريًا</translation>
    </message>
    <message>
        <source>%@ under %@</source>
        <translation>%@ أقل من %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps to look over</source>
        <translation>
            <numerusform>%ld تغيير من تطبيقات الذكاء الاصطناعي للمراجعة</numerusform>
            <numerusform>تغيير واحد من تطبيقات الذكاء الاصطناعي للمراجعة</numerusform>
            <numerusform>تغييران من تطبيقات الذكاء الاصطناعي للمراجعة</numerusform>
            <numerusform>%ld تغييرات من تطبيقات الذكاء الاصطناعي للمراجعة</numerusform>
            <numerusform>%ld تغييرًا من تطبيقات الذكاء الاصطناعي للمراجعة</numerusform>
            <numerusform>%ld تغيير من تطبيقات الذكاء الاصطناعي للمراجعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve or decline</source>
        <translation>
            <numerusform>%ld تغيير للموافقة أو الرفض</numerusform>
            <numerusform>تغيير واحد للموافقة أو الرفض</numerusform>
            <numerusform>تغييران للموافقة أو الرفض</numerusform>
            <numerusform>%ld تغييرات للموافقة أو الرفض</numerusform>
            <numerusform>%ld تغييرًا للموافقة أو الرفض</numerusform>
            <numerusform>%ld تغيير للموافقة أو الرفض</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings at market haven’t been revalued for the month end</source>
        <translation>
            <numerusform>لم يُعَد تقييم %ld حيازة بسعر السوق لنهاية الشهر</numerusform>
            <numerusform>لم يُعَد تقييم حيازة واحدة بسعر السوق لنهاية الشهر</numerusform>
            <numerusform>لم يُعَد تقييم حيازتين بسعر السوق لنهاية الشهر</numerusform>
            <numerusform>لم يُعَد تقييم %ld حيازات بسعر السوق لنهاية الشهر</numerusform>
            <numerusform>لم يُعَد تقييم %ld حيازةً بسعر السوق لنهاية الشهر</numerusform>
            <numerusform>لم يُعَد تقييم %ld حيازة بسعر السوق لنهاية الشهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices overdue</source>
        <translation>
            <numerusform>%ld فاتورة متأخرة</numerusform>
            <numerusform>فاتورة واحدة متأخرة</numerusform>
            <numerusform>فاتورتان متأخرتان</numerusform>
            <numerusform>%ld فواتير متأخرة</numerusform>
            <numerusform>%ld فاتورةً متأخرة</numerusform>
            <numerusform>%ld فاتورة متأخرة</numerusform>
        </translation>
    </message>
    <message>
        <source>All clear. Nothing needs you right now.</source>
        <translation>كل شيء على ما يرام. لا شيء يحتاج إليك الآن.</translation>
    </message>
    <message>
        <source>Already in your books · each can be undone</source>
        <translation>موجودة بالفعل في دفاترك · يمكن التراجع عن كل منها</translation>
    </message>
    <message>
        <source>Cash above %@</source>
        <translation>النقد فوق %@</translation>
    </message>
    <message>
        <source>Cash covers %@ months of costs</source>
        <translation>النقد يغطي تكاليف %@ أشهر</translation>
    </message>
    <message>
        <source>Cash stays above %@</source>
        <translation>يبقى النقد فوق %@</translation>
    </message>
    <message>
        <source>Close %@</source>
        <translation>إغلاق %@</translation>
    </message>
    <message>
        <source>Code %@</source>
        <translation>الرمز %@</translation>
    </message>
    <message>
        <source>Couldn’t revalue the investments</source>
        <translation>تعذّرت إعادة تقييم الاستثمارات</translation>
    </message>
    <message>
        <source>Customers pay within %@ days</source>
        <translation>يدفع العملاء خلال %@ يومًا</translation>
    </message>
    <message>
        <source>From AI apps</source>
        <translation>من تطبيقات الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Goal behind</source>
        <translation>الهدف متأخر</translation>
    </message>
    <message>
        <source>Guardrail breached</source>
        <translation>تم تجاوز الحد</translation>
    </message>
    <message>
        <source>Its value on Investments and in your reports is out of date</source>
        <translation>قيمته في الاستثمارات وفي تقاريرك قديمة</translation>
    </message>
    <message>
        <source>Keep %@ under %@ a month</source>
        <translation>إبقاء %@ أقل من %@ شهريًا</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>المال</translation>
    </message>
    <message>
        <source>No changes yet</source>
        <translation>لا توجد تغييرات بعد</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Open Kelvo to confirm it. %@</source>
        <translation>افتح Kelvo لتأكيده. %@</translation>
    </message>
    <message>
        <source>Open Kelvo to make it. %@</source>
        <translation>افتح Kelvo لإنشائها. %@</translation>
    </message>
    <message>
        <source>Open all activity</source>
        <translation>فتح كل النشاط</translation>
    </message>
    <message>
        <source>Overdue invoices under %@ of receivables</source>
        <translation>الفواتير المتأخرة أقل من %@ من الذمم المدينة</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>دفع</translation>
    </message>
    <message>
        <source>Quote %@ expires %@</source>
        <translation>ينتهي عرض السعر %@ في %@</translation>
    </message>
    <message>
        <source>Reconcile your banks and lock the month. %@</source>
        <translation>سوِّ حساباتك البنكية وأقفل الشهر. %@</translation>
    </message>
    <message>
        <source>Recurring entry ready: %@</source>
        <translation>القيد المتكرر جاهز: %@</translation>
    </message>
    <message>
        <source>Reminder: %@</source>
        <translation>تذكير: %@</translation>
    </message>
    <message>
        <source>Renew it or move the money.</source>
        <translation>جدّده أو انقل الأموال.</translation>
    </message>
    <message>
        <source>Repeating bill due: %@</source>
        <translation>فاتورة مورّد متكررة مستحقة: %@</translation>
    </message>
    <message>
        <source>Repeating invoice due: %@</source>
        <translation>فاتورة متكررة مستحقة: %@</translation>
    </message>
    <message>
        <source>Revalue</source>
        <translation>إعادة التقييم</translation>
    </message>
    <message numerus="yes">
        <source>Revalue %ld holdings at %@ market prices?</source>
        <translation>
            <numerusform>إعادة تقييم %ld حيازة بأسعار السوق في %@؟</numerusform>
            <numerusform>إعادة تقييم حيازة واحدة بأسعار السوق في %2$@؟</numerusform>
            <numerusform>إعادة تقييم حيازتين بأسعار السوق في %2$@؟</numerusform>
            <numerusform>إعادة تقييم %ld حيازات بأسعار السوق في %@؟</numerusform>
            <numerusform>إعادة تقييم %ld حيازةً بأسعار السوق في %@؟</numerusform>
            <numerusform>إعادة تقييم %ld حيازة بأسعار السوق في %@؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Revalue 1 holding at %@ market prices?</source>
        <translation>إعادة تقييم حيازة واحدة بأسعار السوق في %@؟</translation>
    </message>
    <message>
        <source>Revalue investments for %@</source>
        <translation>إعادة تقييم الاستثمارات لشهر %@</translation>
    </message>
    <message>
        <source>Send a reminder if you need to.</source>
        <translation>أرسل تذكيرًا إذا لزم الأمر.</translation>
    </message>
    <message>
        <source>Tax deadline %@: %@</source>
        <translation>موعد الضريبة %@: %@</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>للمراجعة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Update prices so values and month end stay right.</source>
        <translation>حدّث الأسعار لتبقى القيم ونهاية الشهر صحيحة.</translation>
    </message>
    <message>
        <source>spending</source>
        <translation>الإنفاق</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>يحتاج إليك</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@ بسعر %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>لم تبدأ %@ بعد</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>لا تحتوي %@ إلا على %ld قيود ملغاة. لا تُحتسب في الأرصدة وتبقى ظاهرة مشطوبةً في المعاملات (إظهار الملغاة).</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>لا تحتوي %@ إلا على قيد واحد ملغى. لا يُحتسب في الأرصدة ويبقى ظاهرًا مشطوبًا في المعاملات (إظهار الملغاة).</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>لا تحتوي %@ إلا على قيود ملغاة. تبقى ظاهرة مشطوبةً ولا تُحتسب في المجاميع أو الأرصدة.</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries match “%@”.</source>
        <translation>
            <numerusform>%ld قيد يطابق «%@».</numerusform>
            <numerusform>قيد واحد يطابق «%2$@».</numerusform>
            <numerusform>قيدان يطابقان «%2$@».</numerusform>
            <numerusform>%ld قيود تطابق «%@».</numerusform>
            <numerusform>%ld قيدًا تطابق «%@».</numerusform>
            <numerusform>%ld قيد تطابق «%@».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld lines</source>
        <translation>
            <numerusform>%ld سطر</numerusform>
            <numerusform>سطر واحد</numerusform>
            <numerusform>سطران</numerusform>
            <numerusform>%ld أسطر</numerusform>
            <numerusform>%ld سطرًا</numerusform>
            <numerusform>%ld سطر</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld من %ld حسابات تطابق · %ld مخفية</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld من %ld قيود</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld من %ld أسطر تطابق «%@»</translation>
    </message>
    <message numerus="yes">
        <source>%ld voided</source>
        <translation>
            <numerusform>%ld ملغاة</numerusform>
            <numerusform>%ld ملغاة</numerusform>
            <numerusform>%ld ملغاة</numerusform>
            <numerusform>%ld ملغاة</numerusform>
            <numerusform>%ld ملغاة</numerusform>
            <numerusform>%ld ملغاة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries</source>
        <translation>
            <numerusform>%ld قيد ملغى</numerusform>
            <numerusform>قيد ملغى واحد</numerusform>
            <numerusform>قيدان ملغيان</numerusform>
            <numerusform>%ld قيود ملغاة</numerusform>
            <numerusform>%ld قيدًا ملغى</numerusform>
            <numerusform>%ld قيد ملغى</numerusform>
        </translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>يبحث البحث في كل التواريخ</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>أضافه</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>تعديل الحسابات بالمدين والدائن، بلا نقد</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>كل الحسابات</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>حساب أصل · رصيده الطبيعي مدين</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>تحتسب الأرصدة كل أسطر الحساب، مطابقة كانت أم لا.</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>إيداع بنكي</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>سحب بنكي</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>بين اثنين من حساباتك</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>الدفاتر مُقفلة حتى %@. لا يمكن تغيير هذه الأسطر. لتصحيح أحدها، أعد فتح الفترة في الإعدادات ← السنة المالية والإقفال، أو رحّل تسوية في شهر مفتوح.</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>غيّره</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>مُقفل</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>مُقفل حتى %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>الختامي · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>دائن</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>الدائن</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>الدائن · المطابق</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>المدين = الدائن</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>المدين</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>المدين · المطابق</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>الفرق %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>مدين</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>مدين %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>صاغه %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>أرباح السنوات السابقة غير مُرحَّلة: يحسبها Kelvo من الإيرادات والمصروفات، كما يفعل ميزان المراجعة والميزانية العمومية، ويضيفها إلى هذا الحساب هنا. لا يتغير شيء في دفاترك.</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>مُعدَّل</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>أُدخل يدويًا</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>لا يمكن تغيير القيود المؤرخة في هذا التاريخ أو قبله. أعد فتحها من الإعدادات.</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>حساب حقوق ملكية · رصيده الطبيعي دائن</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>حساب مصروف · رصيده الطبيعي مدين</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>تبدأ حسابات المصروفات من الصفر في اليوم الأول من كل سنة مالية (%@). مبلغ السنوات السابقة %@ جزء من حقوق الملكية في الميزانية العمومية، لا من هذا الرصيد.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>مستورد · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>داخل</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>يشمل %@ بسعر %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>حساب إيرادات · رصيده الطبيعي دائن</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>تبدأ حسابات الإيرادات من الصفر في اليوم الأول من كل سنة مالية (%@). مبلغ السنوات السابقة %@ جزء من حقوق الملكية في الميزانية العمومية، لا من هذا الرصيد.</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>قيد يومية</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>قيد يومية · ينقل المبالغ بين الحسابات، بلا نقد</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>أسطر القيد</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>القيود</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>حساب التزام · رصيده الطبيعي دائن</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الأسطر</translation>
    </message>
    <message>
        <source>Lines [count]</source>
        <translation>الأسطر</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>ستظهر هنا الأسطر المؤرخة فيها عند ترحيلها.</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>من عمل %@</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>يطابق قائمة الدخل لـ %@</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>الوارد</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>الصادر</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>الصافي</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>صافي التغير</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>لا قيود</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>لا معاملات بعد</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>غير متوازن</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>لا شيء يطابق</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>لم يُرحَّل شيء بين %@ و%@.</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>فتح في دفتر الأستاذ العام · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>فتح في المعاملات</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>فُتح من دفتر الأستاذ العام · %@، %@. يعيدك الرجوع إلى هناك.</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>الافتتاحي · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>خارج</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>مُسوّى</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>سجّل الوارد والصادر أو قيد يومية من «معاملة جديدة» (Ctrl+Shift+N).</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>متكرر · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>بيع أو دفعة مستلمة أو إيداع</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>ابحث في البيان أو الرقم أو جهة الاتصال</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>ابحث في البيان أو الرقم أو جهة الاتصال أو الحساب أو المبلغ</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>البحث في كل التواريخ</translation>
    </message>
    <message numerus="yes">
        <source>Show %ld more lines</source>
        <translation>
            <numerusform>إظهار %ld سطر آخر</numerusform>
            <numerusform>إظهار سطر آخر</numerusform>
            <numerusform>إظهار سطرين آخرين</numerusform>
            <numerusform>إظهار %ld أسطر أخرى</numerusform>
            <numerusform>إظهار %ld سطرًا آخر</numerusform>
            <numerusform>إظهار %ld سطر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>إظهار سطر آخر</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>إظهار أسطر أقل</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>إظهار الملغاة</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>إنفاق أو سداد فاتورة مورّد أو سحب</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>مقسَّم · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>شمل البحث كل التواريخ.</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>شمل البحث كل التواريخ: البيان والرقم وجهة الاتصال والحساب المقابل والمبلغ.</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>إجمالي الدائن</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>إجمالي المدين</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>جرّب فترة أو حسابًا أو بحثًا آخر.</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>تراجع عن هذا التغيير الذي أجراه %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>تبقى القيود الملغاة في الدفاتر مشطوبةً ولا تُحتسب.</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>نعم · كشف %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>كل الأسطر</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>يحتفظ بـ %@، ويُعرض بـ %@ بسعر كل قيد</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>من %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>يبدأ من الصفر كل سنة مالية</translation>
    </message>
    <message>
        <source>%@ back</source>
        <translation>%@ مستحق ردّه</translation>
    </message>
    <message>
        <source>%@ billed</source>
        <translation>%@ مفوترة</translation>
    </message>
    <message>
        <source>%@ changed while you were editing</source>
        <translation>تغيّر %@ أثناء تحريرك</translation>
    </message>
    <message>
        <source>%@ due back to you</source>
        <translation>%@ مستحق ردّه إليك</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or enter a vendor credit.</source>
        <translation>على %@ دفعات أو إشعارات دائنة. لا يزال بإمكانك تغيير الأوصاف والملاحظات والتواريخ القادمة. لتغيير مبلغ، أزل الدفعة أولًا أو أدخل إشعارًا دائنًا من المورّد.</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or issue a credit note.</source>
        <translation>على %@ دفعات أو إشعارات دائنة. لا يزال بإمكانك تغيير الأوصاف والملاحظات والتواريخ القادمة. لتغيير مبلغ، أزل الدفعة أولًا أو أصدر إشعارًا دائنًا.</translation>
    </message>
    <message>
        <source>%@ is already used</source>
        <translation>%@ مستخدم بالفعل</translation>
    </message>
    <message>
        <source>%@ is owed %@</source>
        <translation>لـ %@ مبلغ %@</translation>
    </message>
    <message>
        <source>%@ left</source>
        <translation>متبقٍ %@</translation>
    </message>
    <message>
        <source>%@ left of %@</source>
        <translation>متبقٍ %@ من %@</translation>
    </message>
    <message>
        <source>%@ left to pay</source>
        <translation>متبقٍ للدفع %@</translation>
    </message>
    <message>
        <source>%@ left to pay [money in]</source>
        <translation>متبقٍ للتحصيل %@</translation>
    </message>
    <message>
        <source>%@ more than is owed</source>
        <translation>%@ أكثر من المستحق</translation>
    </message>
    <message>
        <source>%@ over the total %@</source>
        <translation>%@ أكثر من الإجمالي %@</translation>
    </message>
    <message>
        <source>%@ owed back</source>
        <translation>%@ مستحقة الردّ</translation>
    </message>
    <message>
        <source>%@ owes you %@: credits came after you had paid in full. Record the refund when it reaches your bank.</source>
        <translation>يدين لك %@ بمبلغ %@: وصلت إشعارات دائنة بعد أن دفعت كامل المبلغ. سجّل الاسترداد عندما يصل إلى بنكك.</translation>
    </message>
    <message>
        <source>%@ paid of %@</source>
        <translation>دُفع %@ من %@</translation>
    </message>
    <message>
        <source>%@ received of %@</source>
        <translation>استُلم %@ من %@</translation>
    </message>
    <message>
        <source>%@ short of the total %@</source>
        <translation>%@ أقل من الإجمالي %@</translation>
    </message>
    <message>
        <source>%@ was already paid, so a refund is now due.</source>
        <translation>دُفعت %@ بالفعل، لذا أصبح الاسترداد مستحقًا الآن.</translation>
    </message>
    <message>
        <source>%@ was already paid, so they owe you a refund.</source>
        <translation>دُفعت %@ بالفعل، لذا يدينون لك باسترداد.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills</source>
        <translation>
            <numerusform>%ld فاتورة مورد</numerusform>
            <numerusform>فاتورة مورد واحدة</numerusform>
            <numerusform>فاتورتا مورد</numerusform>
            <numerusform>%ld فواتير موردين</numerusform>
            <numerusform>%ld فاتورة مورد</numerusform>
            <numerusform>%ld فاتورة مورد</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld d</source>
        <translation>%ld ي</translation>
    </message>
    <message numerus="yes">
        <source>%ld days</source>
        <translation>
            <numerusform>%ld يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%ld أيام</numerusform>
            <numerusform>%ld يومًا</numerusform>
            <numerusform>%ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before</source>
        <translation>
            <numerusform>قبل %ld يوم</numerusform>
            <numerusform>قبل يوم واحد</numerusform>
            <numerusform>قبل يومين</numerusform>
            <numerusform>قبل %ld أيام</numerusform>
            <numerusform>قبل %ld يومًا</numerusform>
            <numerusform>قبل %ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days late</source>
        <translation>
            <numerusform>متأخرة %ld يوم</numerusform>
            <numerusform>متأخرة يومًا واحدًا</numerusform>
            <numerusform>متأخرة يومين</numerusform>
            <numerusform>متأخرة %ld أيام</numerusform>
            <numerusform>متأخرة %ld يومًا</numerusform>
            <numerusform>متأخرة %ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days left</source>
        <translation>
            <numerusform>متبقٍ %ld يوم</numerusform>
            <numerusform>متبقٍ يوم واحد</numerusform>
            <numerusform>متبقٍ يومان</numerusform>
            <numerusform>متبقٍ %ld أيام</numerusform>
            <numerusform>متبقٍ %ld يومًا</numerusform>
            <numerusform>متبقٍ %ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay once issued</source>
        <translation>
            <numerusform>%ld يوم للدفع بعد الإصدار</numerusform>
            <numerusform>يوم واحد للدفع بعد الإصدار</numerusform>
            <numerusform>يومان للدفع بعد الإصدار</numerusform>
            <numerusform>%ld أيام للدفع بعد الإصدار</numerusform>
            <numerusform>%ld يومًا للدفع بعد الإصدار</numerusform>
            <numerusform>%ld يوم للدفع بعد الإصدار</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts</source>
        <translation>
            <numerusform>%ld مسودة</numerusform>
            <numerusform>مسودة واحدة</numerusform>
            <numerusform>مسودتان</numerusform>
            <numerusform>%ld مسودات</numerusform>
            <numerusform>%ld مسودةً</numerusform>
            <numerusform>%ld مسودة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices</source>
        <translation>
            <numerusform>%ld فاتورة</numerusform>
            <numerusform>فاتورة واحدة</numerusform>
            <numerusform>فاتورتان</numerusform>
            <numerusform>%ld فواتير</numerusform>
            <numerusform>%ld فاتورةً</numerusform>
            <numerusform>%ld فاتورة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld open</source>
        <translation>
            <numerusform>%ld مفتوحة</numerusform>
            <numerusform>واحدة مفتوحة</numerusform>
            <numerusform>اثنتان مفتوحتان</numerusform>
            <numerusform>%ld مفتوحة</numerusform>
            <numerusform>%ld مفتوحة</numerusform>
            <numerusform>%ld مفتوحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld pages · not saved yet</source>
        <translation>
            <numerusform>%ld صفحة · لم تُحفظ بعد</numerusform>
            <numerusform>صفحة واحدة · لم تُحفظ بعد</numerusform>
            <numerusform>صفحتان · لم تُحفظ بعد</numerusform>
            <numerusform>%ld صفحات · لم تُحفظ بعد</numerusform>
            <numerusform>%ld صفحةً · لم تُحفظ بعد</numerusform>
            <numerusform>%ld صفحة · لم تُحفظ بعد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld paid</source>
        <translation>
            <numerusform>%ld مدفوعة</numerusform>
            <numerusform>%ld مدفوعة</numerusform>
            <numerusform>%ld مدفوعة</numerusform>
            <numerusform>%ld مدفوعة</numerusform>
            <numerusform>%ld مدفوعة</numerusform>
            <numerusform>%ld مدفوعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quotes</source>
        <translation>
            <numerusform>%ld عرض سعر</numerusform>
            <numerusform>عرض سعر واحد</numerusform>
            <numerusform>عرضا سعر</numerusform>
            <numerusform>%ld عروض أسعار</numerusform>
            <numerusform>%ld عرض سعر</numerusform>
            <numerusform>%ld عرض سعر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld terms</source>
        <translation>
            <numerusform>%ld دفعة</numerusform>
            <numerusform>دفعة واحدة</numerusform>
            <numerusform>دفعتان</numerusform>
            <numerusform>%ld دفعات</numerusform>
            <numerusform>%ld دفعةً</numerusform>
            <numerusform>%ld دفعة</numerusform>
        </translation>
    </message>
    <message>
        <source>10% or 500</source>
        <translation>10٪ أو 500</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>أسبوعان</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ is due on %@.</source>
        <translation>تذكير ودّي بأن الفاتورة %@ بمبلغ %@ مستحقة في %@.</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ was due on %@.</source>
        <translation>تذكير ودّي بأن الفاتورة %@ بمبلغ %@ كانت مستحقة في %@.</translation>
    </message>
    <message>
        <source>A quote is the price you send before the work starts. When the customer says yes, turn it into an invoice in one click.</source>
        <translation>عرض السعر هو السعر الذي ترسله قبل بدء العمل. عندما يوافق العميل، حوّله إلى فاتورة بنقرة واحدة.</translation>
    </message>
    <message>
        <source>A quote isn’t in your books. When the customer says yes, turn it into an invoice.</source>
        <translation>عرض السعر ليس في دفاترك. عندما يوافق العميل، حوّله إلى فاتورة.</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>Accepted this year</source>
        <translation>المقبولة هذا العام</translation>
    </message>
    <message>
        <source>Accepted · became %@</source>
        <translation>مقبول · أصبح %@</translation>
    </message>
    <message>
        <source>Add a line with a price first. The terms split the invoice total, so there’s nothing to split yet.</source>
        <translation>أضف سطرًا بسعر أولًا. تقسّم الدفعات إجمالي الفاتورة، لذا لا يوجد ما يُقسَّم بعد.</translation>
    </message>
    <message>
        <source>Add discount</source>
        <translation>إضافة خصم</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>إضافة سطر</translation>
    </message>
    <message>
        <source>Add term</source>
        <translation>إضافة دفعة</translation>
    </message>
    <message>
        <source>Adds up to %@</source>
        <translation>المجموع %@</translation>
    </message>
    <message>
        <source>All [invoices tab]</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>All brands</source>
        <translation>كل العلامات</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>كل العملاء</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>كل الموردين</translation>
    </message>
    <message>
        <source>Amounts are locked</source>
        <translation>المبالغ مقفلة</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Awaiting reply</source>
        <translation>بانتظار الرد</translation>
    </message>
    <message>
        <source>Awaiting reply · valid until %@ · %@</source>
        <translation>بانتظار الرد · صالح حتى %@ · %@</translation>
    </message>
    <message>
        <source>Balance %@</source>
        <translation>الرصيد %@</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>تاريخ الفاتورة</translation>
    </message>
    <message>
        <source>Bill each term on its date</source>
        <translation>فوترة كل دفعة في تاريخها</translation>
    </message>
    <message>
        <source>Bill the whole amount now</source>
        <translation>فوترة المبلغ كاملًا الآن</translation>
    </message>
    <message>
        <source>Billed</source>
        <translation>مفوتر</translation>
    </message>
    <message>
        <source>Billed on %@</source>
        <translation>فوترت في %@</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>جريء</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>مسجّل</translation>
    </message>
    <message>
        <source>Booked to %@</source>
        <translation>مسجّل في %@</translation>
    </message>
    <message>
        <source>Booked when issued (%@)</source>
        <translation>المسجّل عند الإصدار (%@)</translation>
    </message>
    <message>
        <source>Change in Invoice design</source>
        <translation>غيّره في تصميم الفاتورة</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>مسح عوامل التصفية</translation>
    </message>
    <message>
        <source>Correct an issued bill</source>
        <translation>تصحيح فاتورة مورّد صادرة</translation>
    </message>
    <message>
        <source>Correct an issued invoice</source>
        <translation>تصحيح فاتورة صادرة</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>تعذّر الحذف</translation>
    </message>
    <message>
        <source>Couldn’t issue %@</source>
        <translation>تعذّر إصدار %@</translation>
    </message>
    <message>
        <source>Couldn’t record the payment</source>
        <translation>تعذّر تسجيل الدفعة</translation>
    </message>
    <message>
        <source>Couldn’t record the refund</source>
        <translation>تعذّر تسجيل الاسترداد</translation>
    </message>
    <message>
        <source>Couldn’t remove the payment</source>
        <translation>تعذّرت إزالة الدفعة</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>تعذّر الحفظ</translation>
    </message>
    <message>
        <source>Couldn’t save %@</source>
        <translation>تعذّر حفظ %@</translation>
    </message>
    <message>
        <source>Couldn’t void %@</source>
        <translation>تعذّر إبطال %@</translation>
    </message>
    <message>
        <source>Create an invoice, issue it to post it to your books, then record payments as they arrive.</source>
        <translation>أنشئ فاتورة، وأصدرها لترحيلها إلى دفاترك، ثم سجّل الدفعات عند وصولها.</translation>
    </message>
    <message>
        <source>Create draft</source>
        <translation>إنشاء مسودة</translation>
    </message>
    <message>
        <source>Credit date</source>
        <translation>تاريخ الإشعار</translation>
    </message>
    <message>
        <source>Credit note %@ · %@</source>
        <translation>إشعار دائن %@ · %@</translation>
    </message>
    <message>
        <source>Credit note for</source>
        <translation>إشعار دائن لـ</translation>
    </message>
    <message>
        <source>Credit note for %@</source>
        <translation>إشعار دائن لـ %@</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>الإشعارات الدائنة</translation>
    </message>
    <message>
        <source>Credit note…</source>
        <translation>إشعار دائن…</translation>
    </message>
    <message>
        <source>Credits %@ · %@</source>
        <translation>يخصم من %@ · %@</translation>
    </message>
    <message>
        <source>Credits came after it was paid in full · you owe it back</source>
        <translation>وصلت إشعارات دائنة بعد سداده بالكامل · عليك ردّ المبلغ</translation>
    </message>
    <message>
        <source>Credits came after the invoice was paid in full. Record the refund when you send the money back.</source>
        <translation>وصلت إشعارات دائنة بعد سداد الفاتورة بالكامل. سجّل الاسترداد عندما تعيد المال.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Delete draft…</source>
        <translation>حذف المسودة…</translation>
    </message>
    <message>
        <source>Delete quote…</source>
        <translation>حذف عرض السعر…</translation>
    </message>
    <message numerus="yes">
        <source>Draft · %ld days to pay once issued</source>
        <translation>
            <numerusform>مسودة · %ld يوم للدفع بعد الإصدار</numerusform>
            <numerusform>مسودة · يوم واحد للدفع بعد الإصدار</numerusform>
            <numerusform>مسودة · يومان للدفع بعد الإصدار</numerusform>
            <numerusform>مسودة · %ld أيام للدفع بعد الإصدار</numerusform>
            <numerusform>مسودة · %ld يومًا للدفع بعد الإصدار</numerusform>
            <numerusform>مسودة · %ld يوم للدفع بعد الإصدار</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft · due %@ once entered</source>
        <translation>مسودة · مستحقة في %@ بعد إدخالها</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you enter it, so nothing is owed yet.</source>
        <translation>مسودة. ليست في دفاترك حتى تُدخلها، لذا لا يوجد مستحق بعد.</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you issue it, so nothing is owed yet.</source>
        <translation>مسودة. ليست في دفاترك حتى تُصدرها، لذا لا يوجد مستحق بعد.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you enter it.</source>
        <translation>صاغها %@. ليست في دفاترك حتى تُدخلها.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t sent or in your books until you issue it.</source>
        <translation>صاغها %@. لا تُرسل ولا تدخل دفاترك حتى تُصدرها.</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>المسودات</translation>
    </message>
    <message>
        <source>Due back after this</source>
        <translation>المستحق ردّه بعد ذلك</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>Due in</source>
        <translation>مستحقة خلال</translation>
    </message>
    <message>
        <source>Due in 7 days</source>
        <translation>مستحقة خلال ٧ أيام</translation>
    </message>
    <message>
        <source>Due in 7, 15, 30 or 45 days</source>
        <translation>مستحقة خلال ٧ أو ١٥ أو ٣٠ أو ٤٥ يومًا</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>مستحقة اليوم</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Each term is billed on its date: it becomes income and is owed then.</source>
        <translation>تُفوتر كل دفعة في تاريخها: تصبح دخلًا وتستحق حينها.</translation>
    </message>
    <message>
        <source>Edit %@</source>
        <translation>تحرير %@</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>تحرير التفاصيل</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <translation>تعديل السعر</translation>
    </message>
    <message>
        <source>Email reminder</source>
        <translation>تذكير بالبريد</translation>
    </message>
    <message>
        <source>Enter a bill when it arrives, then record the payment when you pay it.</source>
        <translation>أدخل فاتورة المورّد عند وصولها، ثم سجّل الدفعة عندما تدفعها.</translation>
    </message>
    <message>
        <source>Enter bill</source>
        <translation>إدخال فاتورة المورّد</translation>
    </message>
    <message>
        <source>Enter vendor credit</source>
        <translation>إدخال إشعار دائن من المورّد</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>كل</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld days</source>
        <translation>
            <numerusform>كل %ld يوم</numerusform>
            <numerusform>كل يوم</numerusform>
            <numerusform>كل يومين</numerusform>
            <numerusform>كل %ld أيام</numerusform>
            <numerusform>كل %ld يومًا</numerusform>
            <numerusform>كل %ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months</source>
        <translation>
            <numerusform>كل %ld شهر</numerusform>
            <numerusform>كل شهر</numerusform>
            <numerusform>كل شهرين</numerusform>
            <numerusform>كل %ld أشهر</numerusform>
            <numerusform>كل %ld شهرًا</numerusform>
            <numerusform>كل %ld شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks</source>
        <translation>
            <numerusform>كل %ld أسبوع</numerusform>
            <numerusform>كل أسبوع</numerusform>
            <numerusform>كل أسبوعين</numerusform>
            <numerusform>كل %ld أسابيع</numerusform>
            <numerusform>كل %ld أسبوعًا</numerusform>
            <numerusform>كل %ld أسبوع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years</source>
        <translation>
            <numerusform>كل %ld سنة</numerusform>
            <numerusform>كل سنة</numerusform>
            <numerusform>كل سنتين</numerusform>
            <numerusform>كل %ld سنوات</numerusform>
            <numerusform>كل %ld سنةً</numerusform>
            <numerusform>كل %ld سنة</numerusform>
        </translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>كل أسبوعين</translation>
    </message>
    <message>
        <source>Exchange gain</source>
        <translation>ربح صرف</translation>
    </message>
    <message>
        <source>Exchange loss</source>
        <translation>خسارة صرف</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>منتهي الصلاحية</translation>
    </message>
    <message>
        <source>Expired %@</source>
        <translation>انتهت صلاحيته %@</translation>
    </message>
    <message>
        <source>First due</source>
        <translation>أول استحقاق</translation>
    </message>
    <message>
        <source>For bill</source>
        <translation>لفاتورة المورّد</translation>
    </message>
    <message>
        <source>For goods or finished work. All income today; the terms only set when it’s paid.</source>
        <translation>للبضائع أو العمل المنجز. كل الدخل اليوم؛ الدفعات تحدّد موعد السداد فقط.</translation>
    </message>
    <message>
        <source>For work done over time. Each term becomes income, and is owed, on its own date.</source>
        <translation>للعمل المنجز على مدى زمني. تصبح كل دفعة دخلًا وتستحق في تاريخها.</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>رسمي</translation>
    </message>
    <message>
        <source>Full refund</source>
        <translation>استرداد كامل</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>مرحبًا،</translation>
    </message>
    <message>
        <source>If you’ve already paid, thank you, and please ignore this note.</source>
        <translation>إذا كنت قد دفعت بالفعل، فشكرًا لك، ويُرجى تجاهل هذه الرسالة.</translation>
    </message>
    <message numerus="yes">
        <source>In %ld days</source>
        <translation>
            <numerusform>خلال %ld يوم</numerusform>
            <numerusform>خلال يوم واحد</numerusform>
            <numerusform>خلال يومين</numerusform>
            <numerusform>خلال %ld أيام</numerusform>
            <numerusform>خلال %ld يومًا</numerusform>
            <numerusform>خلال %ld يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Into account</source>
        <translation>إلى الحساب</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>إصدار</translation>
    </message>
    <message>
        <source>Issue as %@</source>
        <translation>إصدار باسم %@</translation>
    </message>
    <message>
        <source>Issue credit note</source>
        <translation>إصدار إشعار دائن</translation>
    </message>
    <message>
        <source>Issued before these books started, so it’s part of the opening balances.</source>
        <translation>صدرت قبل بدء هذه الدفاتر، لذا فهي جزء من الأرصدة الافتتاحية.</translation>
    </message>
    <message>
        <source>Issued, then voided</source>
        <translation>صدرت ثم أُلغيت</translation>
    </message>
    <message>
        <source>It lowers what %@ owes on %@; it isn’t money in or out.</source>
        <translation>يخفّض ما يدين به %@ على %@؛ ولا يُعد مالًا واردًا أو صادرًا.</translation>
    </message>
    <message>
        <source>It lowers what you owe %@ on %@; it isn’t money in or out.</source>
        <translation>يخفّض ما تدين به لـ %@ على %@؛ ولا يُعد مالًا واردًا أو صادرًا.</translation>
    </message>
    <message>
        <source>Its bank entry %@ in %@ is voided, and %@ shows the amount as due again. Undo it from Activity if this was a mistake.</source>
        <translation>يُلغى قيدها البنكي %@ في %@، ويظهر المبلغ في %@ مستحقًا من جديد. تراجع عنه من النشاط إن كان خطأً.</translation>
    </message>
    <message>
        <source>Its entry is voided and the credit comes off the document it reduced. A voided document can’t be issued again.</source>
        <translation>يُلغى قيده ويُزال الخصم من المستند الذي خفّضه. لا يمكن إصدار مستند ملغى مرة أخرى.</translation>
    </message>
    <message>
        <source>Its entry is voided, so it drops out of the books. A voided document can’t be issued again; create a new one instead.</source>
        <translation>يُلغى قيده، فيخرج من الدفاتر. لا يمكن إصدار مستند ملغى مرة أخرى؛ أنشئ مستندًا جديدًا بدلًا منه.</translation>
    </message>
    <message>
        <source>Journal entry %@</source>
        <translation>قيد اليومية %@</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Language and currency come from %@’s contact.</source>
        <translation>تأتي اللغة والعملة من جهة اتصال %@.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Left after this payment</source>
        <translation>المتبقي بعد هذه الدفعة</translation>
    </message>
    <message>
        <source>Left to collect</source>
        <translation>المتبقي للتحصيل</translation>
    </message>
    <message>
        <source>Left to collect now</source>
        <translation>المتبقي للتحصيل الآن</translation>
    </message>
    <message>
        <source>Left to collect · due %@ · %@</source>
        <translation>المتبقي للتحصيل · مستحق %@ · %@</translation>
    </message>
    <message>
        <source>Left to pay now</source>
        <translation>المتبقي للدفع الآن</translation>
    </message>
    <message>
        <source>Left to pay · due %@ · %@</source>
        <translation>المتبقي للدفع · مستحق %@ · %@</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>أُنشئت</translation>
    </message>
    <message>
        <source>Made by %@ · you can undo it in Activity</source>
        <translation>أنشأه %@ · يمكنك التراجع عنه في النشاط</translation>
    </message>
    <message>
        <source>Mark declined</source>
        <translation>تعليم كمرفوض</translation>
    </message>
    <message>
        <source>Marks %@ paid</source>
        <translation>يجعل %@ مدفوعة</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>بسيط</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>حديث</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>New quote</source>
        <translation>عرض سعر جديد</translation>
    </message>
    <message>
        <source>No bills match</source>
        <translation>لا توجد فواتير موردين مطابقة</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>لا توجد فواتير موردين بعد</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>بلا عميل</translation>
    </message>
    <message>
        <source>No drafts. A new document stays a draft until you issue it.</source>
        <translation>لا توجد مسودات. يبقى المستند الجديد مسودة حتى تُصدره.</translation>
    </message>
    <message>
        <source>No invoices match</source>
        <translation>لا توجد فواتير مطابقة</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>لا توجد فواتير بعد</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>لا توجد دفعات بعد</translation>
    </message>
    <message>
        <source>No quotes yet</source>
        <translation>لا توجد عروض أسعار بعد</translation>
    </message>
    <message>
        <source>No rate for this date yet. Type how many %@ make one %@.</source>
        <translation>لا يوجد سعر لهذا التاريخ بعد. اكتب كم %@ تساوي %@ واحدًا.</translation>
    </message>
    <message>
        <source>No vendor</source>
        <translation>بلا مورّد</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Note on the bill</source>
        <translation>ملاحظة على فاتورة المورّد</translation>
    </message>
    <message>
        <source>Note on the invoice</source>
        <translation>ملاحظة على الفاتورة</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>لا شيء هنا</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Number it on issue</source>
        <translation>ترقيمه عند الإصدار</translation>
    </message>
    <message>
        <source>One invoice paid in parts. Each term has its own due date, so a late term is flagged on its own.</source>
        <translation>فاتورة واحدة تُدفع على أجزاء. لكل دفعة تاريخ استحقاق خاص، لذا تُعلَّم الدفعة المتأخرة وحدها.</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>فتح %@</translation>
    </message>
    <message>
        <source>Optional, e.g. payment details</source>
        <translation>اختياري، مثل تفاصيل الدفع</translation>
    </message>
    <message>
        <source>Optional, e.g. the customer’s purchase order</source>
        <translation>اختياري، مثل أمر الشراء من العميل</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>المستحق</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>Paid %@</source>
        <translation>دُفعت %@</translation>
    </message>
    <message>
        <source>Paid [tab]</source>
        <translation>مدفوعة</translation>
    </message>
    <message>
        <source>Paid at this rate</source>
        <translation>المدفوع بهذا السعر</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>دُفعت من</translation>
    </message>
    <message>
        <source>Paid in full</source>
        <translation>مدفوعة بالكامل</translation>
    </message>
    <message>
        <source>Paid in full on %@</source>
        <translation>دُفعت بالكامل في %@</translation>
    </message>
    <message>
        <source>Paid last 30 days</source>
        <translation>المدفوع آخر ٣٠ يومًا</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>دُفعت في</translation>
    </message>
    <message>
        <source>Paid · %@</source>
        <translation>مدفوعة · %@</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>الورق</translation>
    </message>
    <message>
        <source>Part paid · %@ left</source>
        <translation>مدفوعة جزئيًا · متبقٍ %@</translation>
    </message>
    <message>
        <source>Pay all</source>
        <translation>دفع الكل</translation>
    </message>
    <message>
        <source>Pay all [money in]</source>
        <translation>المبلغ كاملًا</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>الدفعات</translation>
    </message>
    <message>
        <source>Payments and credits</source>
        <translation>الدفعات والإشعارات الدائنة</translation>
    </message>
    <message>
        <source>Preview at full size</source>
        <translation>معاينة بالحجم الكامل</translation>
    </message>
    <message>
        <source>Preview credit note</source>
        <translation>معاينة الإشعار الدائن</translation>
    </message>
    <message>
        <source>Preview invoice</source>
        <translation>معاينة الفاتورة</translation>
    </message>
    <message>
        <source>Preview quote</source>
        <translation>معاينة عرض السعر</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Prints in</source>
        <translation>يُطبع بـ</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>ربع سنة</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>ربع سنوي</translation>
    </message>
    <message>
        <source>Quote made</source>
        <translation>أُنشئ عرض السعر</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>عروض الأسعار</translation>
    </message>
    <message>
        <source>Rate · %@ per %@</source>
        <translation>السعر · %@ لكل %@</translation>
    </message>
    <message>
        <source>Reason on the credit note</source>
        <translation>السبب على الإشعار الدائن</translation>
    </message>
    <message>
        <source>Received at this rate</source>
        <translation>المستلم بهذا السعر</translation>
    </message>
    <message>
        <source>Received into</source>
        <translation>استُلم في</translation>
    </message>
    <message>
        <source>Received on</source>
        <translation>استُلم في</translation>
    </message>
    <message>
        <source>Received · %@</source>
        <translation>استُلم · %@</translation>
    </message>
    <message>
        <source>Record it</source>
        <translation>سجّله</translation>
    </message>
    <message>
        <source>Record refund to %@</source>
        <translation>تسجيل استرداد لـ %@</translation>
    </message>
    <message>
        <source>Recurring · %ld</source>
        <translation>المتكررة · %ld</translation>
    </message>
    <message>
        <source>Ref %@</source>
        <translation>مرجع %@</translation>
    </message>
    <message>
        <source>Reference or PO number</source>
        <translation>المرجع أو رقم أمر الشراء</translation>
    </message>
    <message>
        <source>Refund due now</source>
        <translation>الاسترداد المستحق الآن</translation>
    </message>
    <message>
        <source>Refund due to you</source>
        <translation>استرداد مستحق لك</translation>
    </message>
    <message>
        <source>Refund due · you owe this back</source>
        <translation>استرداد مستحق · عليك ردّ هذا المبلغ</translation>
    </message>
    <message>
        <source>Refund · %@</source>
        <translation>استرداد · %@</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>ذكّرني</translation>
    </message>
    <message>
        <source>Reminder: %@ due %@</source>
        <translation>تذكير: %@ مستحقة في %@</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>إزالة الدفعة</translation>
    </message>
    <message>
        <source>Remove refund</source>
        <translation>إزالة الاسترداد</translation>
    </message>
    <message>
        <source>Remove the payment of %@?</source>
        <translation>إزالة الدفعة البالغة %@؟</translation>
    </message>
    <message>
        <source>Remove the refund of %@?</source>
        <translation>إزالة الاسترداد البالغ %@؟</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>إعادة فتح</translation>
    </message>
    <message>
        <source>Repeat this bill…</source>
        <translation>تكرار فاتورة المورّد هذه…</translation>
    </message>
    <message>
        <source>Repeat this invoice…</source>
        <translation>تكرار هذه الفاتورة…</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>متكررة</translation>
    </message>
    <message>
        <source>Repeating bills · next 30 days</source>
        <translation>فواتير موردين متكررة · الأيام الثلاثون القادمة</translation>
    </message>
    <message>
        <source>Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring.</source>
        <translation>الدفعات المتكررة التي ليست فواتير موردين، مثل الرواتب (%@ شهريًا)، موجودة في المتكررة.</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>طلب</translation>
    </message>
    <message>
        <source>Save &amp; enter</source>
        <translation>حفظ وإدخال</translation>
    </message>
    <message>
        <source>Save &amp; issue</source>
        <translation>حفظ وإصدار</translation>
    </message>
    <message>
        <source>Save &amp; issue as %@</source>
        <translation>حفظ وإصدار باسم %@</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>حفظ التصحيح</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>حفظ المسودة</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>حفظ نسختي</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>حفظ عرض السعر</translation>
    </message>
    <message>
        <source>Saved as a draft. Enter it to post it to your books.</source>
        <translation>يُحفظ كمسودة. أدخله لترحيله إلى دفاترك.</translation>
    </message>
    <message>
        <source>Saved as a draft. Issue it to post it to your books.</source>
        <translation>يُحفظ كمسودة. أصدره لترحيله إلى دفاترك.</translation>
    </message>
    <message>
        <source>Saving posts a corrected entry and voids the old one. %@ keeps its number, and you can undo it from Activity. The PDF updates too.</source>
        <translation>يرحّل الحفظ قيدًا مصحّحًا ويلغي القديم. يحتفظ %@ برقمه، ويمكنك التراجع من النشاط. يتحدّث ملف PDF أيضًا.</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>مجدولة</translation>
    </message>
    <message>
        <source>Settles %@</source>
        <translation>يسوّي %@</translation>
    </message>
    <message>
        <source>Someone else saved a change to it after you opened this editor. Save yours over it, or cancel and look at their change first.</source>
        <translation>حفظ شخص آخر تغييرًا عليه بعد أن فتحت هذا المحرر. احفظ نسختك فوقه، أو ألغِ واطّلع على تغييره أولًا.</translation>
    </message>
    <message>
        <source>Split into payments</source>
        <translation>تقسيم إلى دفعات</translation>
    </message>
    <message>
        <source>Spread evenly</source>
        <translation>توزيع بالتساوي</translation>
    </message>
    <message>
        <source>Still owed after</source>
        <translation>المتبقي بعد ذلك</translation>
    </message>
    <message>
        <source>Takes money off %@. Up to %@ can be credited; if more was paid, a refund becomes due.</source>
        <translation>يخصم من %@. يمكن خصم ما يصل إلى %@؛ وإن دُفع أكثر، يصبح الاسترداد مستحقًا.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>الضريبة</translation>
    </message>
    <message>
        <source>Term %ld of %ld · due %@ · %@</source>
        <translation>الدفعة %ld من %ld · مستحقة %@ · %@</translation>
    </message>
    <message>
        <source>The whole amount was billed when issued; the terms set when it’s paid.</source>
        <translation>فُوتر المبلغ كاملًا عند الإصدار؛ وتحدّد الدفعات موعد السداد.</translation>
    </message>
    <message>
        <source>This payment</source>
        <translation>هذه الدفعة</translation>
    </message>
    <message>
        <source>This refund</source>
        <translation>هذا الاسترداد</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>للتحصيل</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>للدفع</translation>
    </message>
    <message>
        <source>Total %@</source>
        <translation>الإجمالي %@</translation>
    </message>
    <message>
        <source>Try another name, number or filter.</source>
        <translation>جرّب اسمًا أو رقمًا أو عامل تصفية آخر.</translation>
    </message>
    <message>
        <source>Turn into invoice</source>
        <translation>تحويل إلى فاتورة</translation>
    </message>
    <message>
        <source>Type 10% for a percentage, or an amount off the line.</source>
        <translation>اكتب 10٪ للنسبة المئوية، أو مبلغًا يُخصم من السطر.</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>اكتب رقمًا</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>Unpaid [tab]</source>
        <translation>غير مدفوعة</translation>
    </message>
    <message>
        <source>Vendor credit %@ · %@</source>
        <translation>إشعار دائن من مورّد %@ · %@</translation>
    </message>
    <message>
        <source>Vendor credit for %@</source>
        <translation>إشعار دائن من مورّد لـ %@</translation>
    </message>
    <message>
        <source>Vendor credit · takes %@ off %@</source>
        <translation>إشعار دائن من مورّد · يخصم %@ من %@</translation>
    </message>
    <message>
        <source>Vendor credits</source>
        <translation>إشعارات دائنة من الموردين</translation>
    </message>
    <message>
        <source>Vendor credit…</source>
        <translation>إشعار دائن من مورّد…</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>إبطال</translation>
    </message>
    <message>
        <source>Void %@?</source>
        <translation>إبطال %@؟</translation>
    </message>
    <message>
        <source>Voided · not owed, not in your books</source>
        <translation>ملغاة · غير مستحقة وليست في دفاترك</translation>
    </message>
    <message>
        <source>Voided · “%@”. It stays here, crossed out, and doesn’t count.</source>
        <translation>ملغاة · «%@». تبقى هنا مشطوبة ولا تُحتسب.</translation>
    </message>
    <message>
        <source>Voided. It stays here, crossed out, and doesn’t count.</source>
        <translation>ملغاة. تبقى هنا مشطوبة ولا تُحتسب.</translation>
    </message>
    <message>
        <source>Void…</source>
        <translation>إبطال…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>أسبوع</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>What it’s for</source>
        <translation>الغرض منه</translation>
    </message>
    <message>
        <source>Will be %@ on issue</source>
        <translation>سيكون %@ عند الإصدار</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>الكتابة</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>سنويًا</translation>
    </message>
    <message>
        <source>a rate you typed</source>
        <translation>سعر كتبته</translation>
    </message>
    <message>
        <source>back to you</source>
        <translation>مستحق لك</translation>
    </message>
    <message>
        <source>days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>e.g. Deposit</source>
        <translation>مثلًا: عربون</translation>
    </message>
    <message>
        <source>e.g. Hours not delivered in October</source>
        <translation>مثلًا: ساعات لم تُقدَّم في أكتوبر</translation>
    </message>
    <message numerus="yes">
        <source>expired %ld days ago</source>
        <translation>
            <numerusform>انتهت صلاحيته منذ %ld يوم</numerusform>
            <numerusform>انتهت صلاحيته منذ يوم واحد</numerusform>
            <numerusform>انتهت صلاحيته منذ يومين</numerusform>
            <numerusform>انتهت صلاحيته منذ %ld أيام</numerusform>
            <numerusform>انتهت صلاحيته منذ %ld يومًا</numerusform>
            <numerusform>انتهت صلاحيته منذ %ld يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>from your rates of %@</source>
        <translation>من أسعارك بتاريخ %@</translation>
    </message>
    <message numerus="yes">
        <source>in %ld days</source>
        <translation>
            <numerusform>خلال %ld يوم</numerusform>
            <numerusform>خلال يوم واحد</numerusform>
            <numerusform>خلال يومين</numerusform>
            <numerusform>خلال %ld أيام</numerusform>
            <numerusform>خلال %ld يومًا</numerusform>
            <numerusform>خلال %ld يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 day</source>
        <translation>خلال يوم واحد</translation>
    </message>
    <message>
        <source>issued %@</source>
        <translation>صدرت %@</translation>
    </message>
    <message>
        <source>last day</source>
        <translation>اليوم الأخير</translation>
    </message>
    <message>
        <source>less %@</source>
        <translation>ناقص %@</translation>
    </message>
    <message>
        <source>made %@</source>
        <translation>أُنشئ %@</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>بلا رد</translation>
    </message>
    <message>
        <source>not in totals</source>
        <translation>خارج الإجماليات</translation>
    </message>
    <message>
        <source>not in your books</source>
        <translation>ليست في دفاترك</translation>
    </message>
    <message>
        <source>of %@ left</source>
        <translation>من %@ متبقية</translation>
    </message>
    <message>
        <source>owed back to them</source>
        <translation>مستحق ردّه لهم</translation>
    </message>
    <message>
        <source>paid in full</source>
        <translation>مدفوعة بالكامل</translation>
    </message>
    <message>
        <source>same day</source>
        <translation>اليوم نفسه</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>مُسوّاة</translation>
    </message>
    <message>
        <source>today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>turned into %@</source>
        <translation>تحوّل إلى %@</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>وحدة</translation>
    </message>
    <message numerus="yes">
        <source>valid %ld more days</source>
        <translation>
            <numerusform>صالح %ld يوم آخر</numerusform>
            <numerusform>صالح يومًا آخر</numerusform>
            <numerusform>صالح يومين آخرين</numerusform>
            <numerusform>صالح %ld أيام أخرى</numerusform>
            <numerusform>صالح %ld يومًا آخر</numerusform>
            <numerusform>صالح %ld يوم آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>valid 1 more day</source>
        <translation>صالح يومًا آخر</translation>
    </message>
    <message>
        <source>valid until today</source>
        <translation>صالح حتى اليوم</translation>
    </message>
    <message>
        <source>≈ %@ at %@ · rate of %@</source>
        <translation>≈ %@ بسعر %@ · سعر %@</translation>
    </message>
    <message>
        <source>Search customer, number or reference</source>
        <translation>ابحث عن عميل أو رقم أو مرجع</translation>
    </message>
    <message>
        <source>Search vendor, number or description</source>
        <translation>ابحث عن مورّد أو رقم أو وصف</translation>
    </message>
    <message>
        <source>%@ belongs to %@. Change it there.</source>
        <translation>%@ يتبع %@. غيّره هناك.</translation>
    </message>
    <message>
        <source>%@ changed</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>%@ changed while you were editing it</source>
        <translation>تغيّر %@ أثناء تعديلك له</translation>
    </message>
    <message>
        <source>%@ has %@ open for %@, due %@.</source>
        <translation>لدى %@ المستند %@ مفتوحًا بمبلغ %@، يستحق في %@.</translation>
    </message>
    <message>
        <source>%@ is already in the books. Edit it, or void it, from Transactions.</source>
        <translation>%@ موجود بالفعل في الدفاتر. عدّله أو أبطله من المعاملات.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Its amount, date and bank account can’t change unless that reconciliation is reopened.</source>
        <translation>%@ مطابق لكشف الحساب البنكي بتاريخ %@. لا يمكن تغيير مبلغه وتاريخه وحسابه البنكي ما لم تُفتح تلك التسوية من جديد.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it.</source>
        <translation>%@ مطابق لكشف الحساب البنكي بتاريخ %@. أعد فتح تلك التسوية قبل إبطاله.</translation>
    </message>
    <message>
        <source>%@ is the payment of a filed tax return. Change it on Taxes.</source>
        <translation>%@ هو دفعة إقرار ضريبي مقدَّم. غيّره من الضرائب.</translation>
    </message>
    <message>
        <source>%@ isn’t recorded in the books. Edit or post it as a draft.</source>
        <translation>%@ غير مسجّل في الدفاتر. عدّله أو رحّله كمسودة.</translation>
    </message>
    <message>
        <source>%@ left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>خرج %@ من الدفاتر بعد فتح هذا المحرر. الحفظ يعيد ما كتبته هنا.</translation>
    </message>
    <message>
        <source>%@ was made by a trade on Investments. Change the trade there.</source>
        <translation>أنشأت %@ صفقةٌ في الاستثمارات. غيّر الصفقة هناك.</translation>
    </message>
    <message>
        <source>%@ was removed while you were editing it</source>
        <translation>أُزيل %@ أثناء تعديلك له</translation>
    </message>
    <message>
        <source>%@ was voided with its invoice, payment or trade, so it comes back from there.</source>
        <translation>أُبطل %@ مع فاتورته أو دفعته أو صفقته، لذا يعود من هناك.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bytes</source>
        <translation>
            <numerusform>%ld بايت</numerusform>
            <numerusform>بايت واحد</numerusform>
            <numerusform>بايتان</numerusform>
            <numerusform>%ld بايتات</numerusform>
            <numerusform>%ld بايتًا</numerusform>
            <numerusform>%ld بايت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes</source>
        <translation>
            <numerusform>%ld تغيير</numerusform>
            <numerusform>تغيير واحد</numerusform>
            <numerusform>تغييران</numerusform>
            <numerusform>%ld تغييرات</numerusform>
            <numerusform>%ld تغييرًا</numerusform>
            <numerusform>%ld تغيير</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld earlier changes in Activity</source>
        <translation>
            <numerusform>%ld تغيير سابق في النشاط</numerusform>
            <numerusform>تغيير سابق واحد في النشاط</numerusform>
            <numerusform>تغييران سابقان في النشاط</numerusform>
            <numerusform>%ld تغييرات سابقة في النشاط</numerusform>
            <numerusform>%ld تغييرًا سابقًا في النشاط</numerusform>
            <numerusform>%ld تغيير سابق في النشاط</numerusform>
        </translation>
    </message>
    <message>
        <source>A draft. It isn’t in your books until you post it.</source>
        <translation>مسودة. لا تدخل دفاترك حتى ترحّلها.</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>إضافة فئة</translation>
    </message>
    <message>
        <source>Already in your books. Saving updates balances and reports and keeps the old version in History, so you can undo it.</source>
        <translation>موجود بالفعل في دفاترك. الحفظ يحدّث الأرصدة والتقارير ويحتفظ بالنسخة القديمة في السجل لتتمكن من التراجع.</translation>
    </message>
    <message>
        <source>Amount includes tax</source>
        <translation>المبلغ يشمل الضريبة</translation>
    </message>
    <message>
        <source>Another change reached %@ after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>وصل تغيير آخر إلى %@ بعد فتح هذا المحرر، من وكيل أو تراجع أو برنامج آخر. الحفظ يستبدله بما كتبته هنا.</translation>
    </message>
    <message>
        <source>Attach file…</source>
        <translation>إرفاق ملف…</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>المرفقات</translation>
    </message>
    <message>
        <source>Balanced · debits %@ = credits %@</source>
        <translation>متوازن · المدين %@ = الدائن %@</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Change rate</source>
        <translation>تغيير السعر</translation>
    </message>
    <message>
        <source>Changed by %@</source>
        <translation>غيّره %@</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>غيّرته أنت</translation>
    </message>
    <message>
        <source>Changed your mind? Restore it from the entry, or undo it in Activity.</source>
        <translation>غيّرت رأيك؟ استعده من القيد، أو تراجع عنه في النشاط.</translation>
    </message>
    <message>
        <source>Check the amounts and rates.</source>
        <translation>تحقق من المبالغ والأسعار.</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>اختر فئة.</translation>
    </message>
    <message>
        <source>Choose an account for the fee.</source>
        <translation>اختر حسابًا للرسوم.</translation>
    </message>
    <message>
        <source>Choose category</source>
        <translation>اختر فئة</translation>
    </message>
    <message>
        <source>Choose receipts, PDFs or other files to keep with this record</source>
        <translation>اختر إيصالات أو ملفات PDF أو ملفات أخرى لحفظها مع هذا السجل</translation>
    </message>
    <message>
        <source>Choose the account the money leaves.</source>
        <translation>اختر الحساب الذي تخرج منه الأموال.</translation>
    </message>
    <message>
        <source>Choose the bank account.</source>
        <translation>اختر الحساب البنكي.</translation>
    </message>
    <message>
        <source>Choose where the money goes.</source>
        <translation>اختر وجهة الأموال.</translation>
    </message>
    <message>
        <source>Couldn’t attach</source>
        <translation>تعذّر الإرفاق</translation>
    </message>
    <message>
        <source>Couldn’t copy the entry</source>
        <translation>تعذّر نسخ القيد</translation>
    </message>
    <message>
        <source>Couldn’t post the entry</source>
        <translation>تعذّر ترحيل القيد</translation>
    </message>
    <message>
        <source>Couldn’t remove</source>
        <translation>تعذّرت الإزالة</translation>
    </message>
    <message>
        <source>Couldn’t restore the entry</source>
        <translation>تعذّرت استعادة القيد</translation>
    </message>
    <message>
        <source>Couldn’t save the changes</source>
        <translation>تعذّر حفظ التغييرات</translation>
    </message>
    <message>
        <source>Couldn’t save the draft</source>
        <translation>تعذّر حفظ المسودة</translation>
    </message>
    <message>
        <source>Couldn’t void the entry</source>
        <translation>تعذّر إبطال القيد</translation>
    </message>
    <message>
        <source>Debits must equal credits. Foreign-currency lines use the rate you enter.</source>
        <translation>يجب أن يساوي المدين الدائن. تستخدم أسطر العملات الأجنبية السعر الذي تدخله.</translation>
    </message>
    <message>
        <source>Delete draft</source>
        <translation>حذف المسودة</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you post it.</source>
        <translation>صاغها %@. لا تدخل دفاترك حتى ترحّلها.</translation>
    </message>
    <message>
        <source>Drop more files here</source>
        <translation>أفلت مزيدًا من الملفات هنا</translation>
    </message>
    <message>
        <source>Drop receipts or PDFs here</source>
        <translation>أفلت الإيصالات أو ملفات PDF هنا</translation>
    </message>
    <message>
        <source>Drop to attach</source>
        <translation>أفلت للإرفاق</translation>
    </message>
    <message>
        <source>Enter an amount for each category.</source>
        <translation>أدخل مبلغًا لكل فئة.</translation>
    </message>
    <message>
        <source>Enter an amount.</source>
        <translation>أدخل مبلغًا.</translation>
    </message>
    <message>
        <source>Enter the amount received.</source>
        <translation>أدخل المبلغ المستلم.</translation>
    </message>
    <message>
        <source>Enter the exchange rate.</source>
        <translation>أدخل سعر الصرف.</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>الرسوم</translation>
    </message>
    <message>
        <source>Fee account</source>
        <translation>حساب الرسوم</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Fill in the amount and accounts to see the journal lines.</source>
        <translation>املأ المبلغ والحسابات لترى أسطر القيد.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>From your rates for this date. Change it to match your bank.</source>
        <translation>من أسعارك لهذا التاريخ. غيّره ليطابق مصرفك.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Holds %@</source>
        <translation>يحتفظ بـ %@</translation>
    </message>
    <message>
        <source>It stays in Transactions, crossed out. It stops counting in your balances and reports.</source>
        <translation>يبقى في المعاملات مشطوبًا. ولا يُحتسب بعد ذلك في أرصدتك وتقاريرك.</translation>
    </message>
    <message>
        <source>It was booked as an expense when the bill was entered. Recording this as an expense again would count it twice.</source>
        <translation>سُجّل كمصروف عند إدخال فاتورة المورّد. تسجيله كمصروف مرة أخرى سيحتسبه مرتين.</translation>
    </message>
    <message>
        <source>It was booked as income when the invoice was issued. Recording this as income again would count the sale twice.</source>
        <translation>سُجّل كإيراد عند إصدار الفاتورة. تسجيله كإيراد مرة أخرى سيحتسب البيع مرتين.</translation>
    </message>
    <message>
        <source>It’s no longer kept with this record. The file stays in the attachments folder, and you can undo this from Activity.</source>
        <translation>لم يعد محفوظًا مع هذا السجل. يبقى الملف في مجلد المرفقات، ويمكنك التراجع عن ذلك من النشاط.</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>قيد يومية</translation>
    </message>
    <message>
        <source>Keep as expense</source>
        <translation>الإبقاء كمصروف</translation>
    </message>
    <message>
        <source>Keep as income</source>
        <translation>الإبقاء كإيراد</translation>
    </message>
    <message>
        <source>Last time: %@</source>
        <translation>آخر مرة: %@</translation>
    </message>
    <message>
        <source>Left to allocate: %@</source>
        <translation>المتبقي للتوزيع: %@</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@, so the amount, date and bank account stay as they are. Category, contact and description can still change.</source>
        <translation>مطابق لكشف الحساب البنكي بتاريخ %@، لذا يبقى المبلغ والتاريخ والحساب البنكي كما هي. ولا يزال بالإمكان تغيير الفئة وجهة الاتصال والوصف.</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@. Category, contact and description can still change; to change the amount, reopen that reconciliation.</source>
        <translation>مطابق لكشف الحساب البنكي بتاريخ %@. لا يزال بالإمكان تغيير الفئة وجهة الاتصال والوصف؛ ولتغيير المبلغ أعد فتح تلك التسوية.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Not income or expense: it moves money between your accounts</source>
        <translation>ليس إيرادًا ولا مصروفًا: ينقل الأموال بين حساباتك</translation>
    </message>
    <message>
        <source>Open Investments</source>
        <translation>فتح الاستثمارات</translation>
    </message>
    <message>
        <source>Open Taxes</source>
        <translation>فتح الضرائب</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Paid into</source>
        <translation>مودَع في</translation>
    </message>
    <message>
        <source>Pick two different accounts.</source>
        <translation>اختر حسابين مختلفين.</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>ترحيل</translation>
    </message>
    <message>
        <source>Post entry</source>
        <translation>ترحيل القيد</translation>
    </message>
    <message>
        <source>Rate %@ %@ per %@, from the two amounts</source>
        <translation>السعر %@ %@ لكل %@، من المبلغين</translation>
    </message>
    <message>
        <source>Record a correction</source>
        <translation>تسجيل تصحيح</translation>
    </message>
    <message>
        <source>Record as payment for %@</source>
        <translation>تسجيل كدفعة لـ %@</translation>
    </message>
    <message>
        <source>Recorded by %@</source>
        <translation>سجّله %@</translation>
    </message>
    <message>
        <source>Recorded by a trade on Investments. Edit or delete the trade there.</source>
        <translation>سجّلته صفقة في الاستثمارات. عدّل الصفقة أو احذفها هناك.</translation>
    </message>
    <message>
        <source>Recorded by you</source>
        <translation>سجّلته أنت</translation>
    </message>
    <message>
        <source>Remove “%@”?</source>
        <translation>إزالة «%@»؟</translation>
    </message>
    <message>
        <source>Removed by %@</source>
        <translation>أزاله %@</translation>
    </message>
    <message>
        <source>Removed by you</source>
        <translation>أزلته أنت</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>إزالة…</translation>
    </message>
    <message>
        <source>Reopen period…</source>
        <translation>إعادة فتح الفترة…</translation>
    </message>
    <message>
        <source>Reopen the reconciliation that matched it before voiding.</source>
        <translation>أعد فتح التسوية التي طابقته قبل إبطاله.</translation>
    </message>
    <message>
        <source>Restored by %@</source>
        <translation>استعاده %@</translation>
    </message>
    <message>
        <source>Restored by you</source>
        <translation>استعدته أنت</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>الحفظ على أي حال</translation>
    </message>
    <message>
        <source>Save the books to a file before attaching files.</source>
        <translation>احفظ الدفاتر في ملف قبل إرفاق الملفات.</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>Split across categories</source>
        <translation>التقسيم على عدة فئات</translation>
    </message>
    <message>
        <source>Split adds up: %@ · nothing left to allocate</source>
        <translation>التقسيم مكتمل: %@ · لا شيء متبقٍ للتوزيع</translation>
    </message>
    <message>
        <source>Taken from the From account</source>
        <translation>تُخصم من حساب المصدر</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change %@, or record a correction after it.</source>
        <translation>الدفاتر مقفلة حتى %@. أعد فتح الفترة لتغيير %@، أو سجّل تصحيحًا بعدها.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change this, or record a correction dated after it.</source>
        <translation>الدفاتر مقفلة حتى %@. أعد فتح الفترة لتغيير هذا، أو سجّل تصحيحًا بتاريخ لاحق.</translation>
    </message>
    <message>
        <source>The categories come to %@ more than the amount</source>
        <translation>مجموع الفئات يزيد على المبلغ بمقدار %@</translation>
    </message>
    <message>
        <source>They receive</source>
        <translation>يستلمون</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the bill.</source>
        <translation>هذه دفعة على %@. غيّرها أو أزلها من فاتورة المورد.</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the invoice.</source>
        <translation>هذه دفعة على %@. غيّرها أو أزلها من الفاتورة.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the bill.</source>
        <translation>يرحّل هذا %@. غيّره من فاتورة المورد.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the invoice.</source>
        <translation>يرحّل هذا %@. غيّره من الفاتورة.</translation>
    </message>
    <message>
        <source>This pays a filed tax return. Change it on Taxes.</source>
        <translation>هذا يسدد إقرارًا ضريبيًا مقدَّمًا. غيّره من الضرائب.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Total in %@</source>
        <translation>الإجمالي بـ %@</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>تم التراجع</translation>
    </message>
    <message>
        <source>Void %@ · %@?</source>
        <translation>إبطال %@ · %@؟</translation>
    </message>
    <message>
        <source>Void entry…</source>
        <translation>إبطال القيد…</translation>
    </message>
    <message>
        <source>Voided by %@</source>
        <translation>أبطله %@</translation>
    </message>
    <message>
        <source>Voided by you</source>
        <translation>أبطلته أنت</translation>
    </message>
    <message>
        <source>Voided on %@ · “%@”. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>أُبطل في %@ · «%@». يبقى مشطوبًا ولا يُحتسب في الأرصدة أو التقارير.</translation>
    </message>
    <message>
        <source>Voided on %@. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>أُبطل في %@. يبقى مشطوبًا ولا يُحتسب في الأرصدة أو التقارير.</translation>
    </message>
    <message>
        <source>Voided with its invoice, payment or trade. It doesn’t count in balances or reports.</source>
        <translation>أُبطل مع فاتورته أو دفعته أو صفقته. لا يُحتسب في الأرصدة أو التقارير.</translation>
    </message>
    <message>
        <source>Voided.%@ It doesn’t count in balances or reports. Restore it to put it back.</source>
        <translation>أُبطل.%@ لا يُحتسب في الأرصدة أو التقارير. استعده لإعادته.</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>السبب (اختياري)</translation>
    </message>
    <message>
        <source>Will post</source>
        <translation>سيُرحَّل</translation>
    </message>
    <message>
        <source>You send</source>
        <translation>ترسل</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>بسعر %@</translation>
    </message>
    <message>
        <source>e.g. Charged twice, refunded</source>
        <translation>مثلًا: خُصم مرتين، استُرد</translation>
    </message>
    <message>
        <source>e.g. Convert USD → IDR</source>
        <translation>مثلًا: تحويل ⁨USD⁩ ← ⁨SAR⁩</translation>
    </message>
    <message>
        <source>e.g. Office rent — November</source>
        <translation>مثلًا: إيجار المكتب — نوفمبر</translation>
    </message>
    <message>
        <source>e.g. Stripe payout</source>
        <translation>مثلًا: دفعة Stripe</translation>
    </message>
    <message>
        <source>into %@</source>
        <translation>إلى %@</translation>
    </message>
    <message>
        <source>out of %@</source>
        <translation>من %@</translation>
    </message>
    <message>
        <source>rate of %@ from your rates</source>
        <translation>سعر %@ من أسعارك</translation>
    </message>
    <message>
        <source>rate you entered</source>
        <translation>السعر الذي أدخلته</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>اليوم %@</translation>
    </message>
    <message>
        <source>“%@” isn’t in the attachments folder next to these books.</source>
        <translation>«%@» غير موجود في مجلد المرفقات بجانب هذه الدفاتر.</translation>
    </message>
    <message>
        <source>%@ %@</source>
        <translation>%@ %@</translation>
    </message>
    <message>
        <source>%@ declined this request. Try rewording it, or use another model.</source>
        <translation>رفض %@ هذا الطلب. جرّب صياغته بشكل آخر، أو استخدم نموذجًا آخر.</translation>
    </message>
    <message>
        <source>%@ didn’t return an analysis. Try again.</source>
        <translation>لم يُرجع %@ تحليلًا. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>%@ doesn’t offer %@ any more. Pick another model at the bottom of the chat.</source>
        <translation>لم يعد %@ يقدّم %@. اختر نموذجًا آخر أسفل المحادثة.</translation>
    </message>
    <message>
        <source>%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).</source>
        <translation>خرج %@ دون رد. تأكّد من تسجيل الدخول (شغّل `%@` مرة واحدة في الطرفية).</translation>
    </message>
    <message>
        <source>%@ has reached its monthly limit. Raise it in Settings → AI agents, or choose another model.</source>
        <translation>بلغ %@ حدّه الشهري. ارفعه من الإعدادات ← وكلاء الذكاء الاصطناعي، أو اختر نموذجًا آخر.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or choose the other app.</source>
        <translation>%@ غير مثبّت. ثبّته وسجّل الدخول، أو اختر التطبيق الآخر.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.</source>
        <translation>%@ غير مثبّت. ثبّته وسجّل الدخول، أو اربط تطبيق ذكاء اصطناعي آخر من وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>%@ so far, across every model you chat with in Kelvo. Limits per key are set in Chat models.</source>
        <translation>%@ حتى الآن، عبر كل النماذج التي تحادثها في Kelvo. تُضبط الحدود لكل مفتاح في نماذج المحادثة.</translation>
    </message>
    <message>
        <source>%@ this month</source>
        <translation>%@ هذا الشهر</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ · models</source>
        <translation>%@ · النماذج</translation>
    </message>
    <message>
        <source>%@%% of weekly limit</source>
        <translation>%@%% من الحد الأسبوعي</translation>
    </message>
    <message>
        <source>%@ of weekly limit</source>
        <translation>%@ من الحد الأسبوعي</translation>
    </message>
    <message numerus="yes">
        <source>%ld messages</source>
        <translation>
            <numerusform>%ld رسالة</numerusform>
            <numerusform>رسالة واحدة</numerusform>
            <numerusform>رسالتان</numerusform>
            <numerusform>%ld رسائل</numerusform>
            <numerusform>%ld رسالةً</numerusform>
            <numerusform>%ld رسالة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld models</source>
        <translation>
            <numerusform>%ld نموذج</numerusform>
            <numerusform>نموذج واحد</numerusform>
            <numerusform>نموذجان</numerusform>
            <numerusform>%ld نماذج</numerusform>
            <numerusform>%ld نموذجًا</numerusform>
            <numerusform>%ld نموذج</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld chosen</source>
        <translation>تم اختيار %ld من %ld</translation>
    </message>
    <message numerus="yes">
        <source>%ld replies have no price</source>
        <translation>
            <numerusform>%ld رد بلا سعر</numerusform>
            <numerusform>رد واحد بلا سعر</numerusform>
            <numerusform>ردّان بلا سعر</numerusform>
            <numerusform>%ld ردود بلا سعر</numerusform>
            <numerusform>%ld ردًا بلا سعر</numerusform>
            <numerusform>%ld رد بلا سعر</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld reply has no price</source>
        <translation>رد واحد (%ld) بلا سعر</translation>
    </message>
    <message>
        <source>%ld undone</source>
        <translation>تم التراجع عن %ld</translation>
    </message>
    <message numerus="yes">
        <source>(Stopped after %ld steps. Ask again to carry on.)</source>
        <translation>
            <numerusform>(توقّف بعد %ld خطوة. اسأل مرة أخرى للمتابعة.)</numerusform>
            <numerusform>(توقّف بعد خطوة واحدة. اسأل مرة أخرى للمتابعة.)</numerusform>
            <numerusform>(توقّف بعد خطوتين. اسأل مرة أخرى للمتابعة.)</numerusform>
            <numerusform>(توقّف بعد %ld خطوات. اسأل مرة أخرى للمتابعة.)</numerusform>
            <numerusform>(توقّف بعد %ld خطوة. اسأل مرة أخرى للمتابعة.)</numerusform>
            <numerusform>(توقّف بعد %ld خطوة. اسأل مرة أخرى للمتابعة.)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The reply was cut off at its length limit.)</source>
        <translation>(قُطع الرد عند حدّ طوله.)</translation>
    </message>
    <message>
        <source>20.00</source>
        <translation>20.00</translation>
    </message>
    <message>
        <source>?api-version=2026-04-01</source>
        <translation>?api-version=2026-04-01</translation>
    </message>
    <message>
        <source>A small or private provider works too: choose Other provider and copy the address, format and key from its documentation.</source>
        <translation>يصلح أيضًا مزوّد صغير أو خاص: اختر «مزوّد آخر» وانسخ العنوان والصيغة والمفتاح من وثائقه.</translation>
    </message>
    <message>
        <source>AI agents</source>
        <translation>وكلاء الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>الذكاء الاصطناعي للمحادثة</translation>
    </message>
    <message>
        <source>API format</source>
        <translation>صيغة API</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>مفتاح API</translation>
    </message>
    <message>
        <source>API key · limit %@</source>
        <translation>مفتاح API · الحد %@</translation>
    </message>
    <message>
        <source>API key · no limit</source>
        <translation>مفتاح API · بلا حد</translation>
    </message>
    <message>
        <source>API keys · pay per use</source>
        <translation>مفاتيح API · الدفع حسب الاستخدام</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add AI provider</source>
        <translation>إضافة مزوّد ذكاء اصطناعي</translation>
    </message>
    <message>
        <source>Add an AI provider</source>
        <translation>إضافة مزوّد ذكاء اصطناعي</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>إضافة ترويسة</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>إضافة مفتاح</translation>
    </message>
    <message>
        <source>Add prices</source>
        <translation>إضافة أسعار</translation>
    </message>
    <message>
        <source>Add prices above so the limit can be counted.</source>
        <translation>أضف الأسعار أعلاه ليمكن احتساب الحد.</translation>
    </message>
    <message>
        <source>Add the base URL to continue.</source>
        <translation>أضف عنوان URL الأساسي للمتابعة.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Am I on pace for my goals?</source>
        <translation>هل أسير بالوتيرة اللازمة لتحقيق أهدافي؟</translation>
    </message>
    <message>
        <source>Another model on this computer: Ollama, LM Studio or any local server</source>
        <translation>نموذج آخر على هذا الكمبيوتر: Ollama أو LM Studio أو أي خادم محلي</translation>
    </message>
    <message>
        <source>Another provider: any address, any key</source>
        <translation>مزوّد آخر: أي عنوان، أي مفتاح</translation>
    </message>
    <message>
        <source>Anthropic</source>
        <translation>Anthropic</translation>
    </message>
    <message>
        <source>Anthropic format</source>
        <translation>صيغة Anthropic</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>متوافق مع Anthropic</translation>
    </message>
    <message>
        <source>Any address, any key</source>
        <translation>أي عنوان، أي مفتاح</translation>
    </message>
    <message>
        <source>Apps on this computer</source>
        <translation>تطبيقات على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Apps on this computer · uses your plan</source>
        <translation>تطبيقات على هذا الكمبيوتر · تستخدم خطتك</translation>
    </message>
    <message>
        <source>Apps use their own plans</source>
        <translation>تستخدم التطبيقات خططها الخاصة</translation>
    </message>
    <message>
        <source>Azure OpenAI</source>
        <translation>Azure OpenAI</translation>
    </message>
    <message>
        <source>BY PROVIDER</source>
        <translation>حسب المزوّد</translation>
    </message>
    <message>
        <source>Base URL</source>
        <translation>عنوان URL الأساسي</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>رمز Bearer</translation>
    </message>
    <message>
        <source>Change it for one chat at the bottom of the chat</source>
        <translation>غيّره لمحادثة واحدة من أسفل المحادثة</translation>
    </message>
    <message>
        <source>Changes to your books</source>
        <translation>تغييرات على دفاترك</translation>
    </message>
    <message>
        <source>Chat models</source>
        <translation>نماذج المحادثة</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>التحقق من الاتصال</translation>
    </message>
    <message>
        <source>Check my tax codes</source>
        <translation>راجع الرموز الضريبية لدي</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in /v1, and Kelvo adds the rest.</source>
        <translation>تحقّق من عنوان URL الأساسي. ينتهي عادةً بـ ‎/v1، ويضيف Kelvo الباقي.</translation>
    </message>
    <message>
        <source>Check the key. If it’s right, the provider may want it sent another way: its docs say Bearer, x-api-key or a header name.</source>
        <translation>تحقّق من المفتاح. إن كان صحيحًا فقد يريد المزوّد إرساله بطريقة أخرى: تذكر وثائقه Bearer أو x-api-key أو اسم ترويسة.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Choose a model at the bottom of the chat, or add one in Settings → AI agents.</source>
        <translation>اختر نموذجًا أسفل المحادثة، أو أضف واحدًا من الإعدادات ← وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Choose a model for report analysis in Settings → AI agents.</source>
        <translation>اختر نموذجًا لتحليل التقارير من الإعدادات ← وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Choose what shows in the chat, and what each costs</source>
        <translation>اختر ما يظهر في المحادثة، وكم يكلّف كل منها</translation>
    </message>
    <message>
        <source>Claude models, paid per use to Anthropic</source>
        <translation>نماذج Claude، تُدفع حسب الاستخدام لـ Anthropic</translation>
    </message>
    <message>
        <source>Claude · Anthropic format</source>
        <translation>‏Claude · صيغة Anthropic</translation>
    </message>
    <message>
        <source>Compare with last period</source>
        <translation>قارن بالفترة السابقة</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message numerus="yes">
        <source>Connected · %ld models found</source>
        <translation>
            <numerusform>متصل · تم العثور على %ld نموذج</numerusform>
            <numerusform>متصل · تم العثور على نموذج واحد</numerusform>
            <numerusform>متصل · تم العثور على نموذجين</numerusform>
            <numerusform>متصل · تم العثور على %ld نماذج</numerusform>
            <numerusform>متصل · تم العثور على %ld نموذجًا</numerusform>
            <numerusform>متصل · تم العثور على %ld نموذج</numerusform>
        </translation>
    </message>
    <message>
        <source>Connected, but no list of models</source>
        <translation>متصل، لكن دون قائمة نماذج</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Copy these from the provider’s documentation</source>
        <translation>انسخ هذه من وثائق المزوّد</translation>
    </message>
    <message>
        <source>Costs are counted by Kelvo from what each provider reports for every message. Your provider’s bill is the final word.</source>
        <translation>يحسب Kelvo التكاليف مما يبلّغ عنه كل مزوّد لكل رسالة. تبقى فاتورة مزوّدك هي المرجع النهائي.</translation>
    </message>
    <message>
        <source>Costs can’t be counted</source>
        <translation>لا يمكن احتساب التكاليف</translation>
    </message>
    <message>
        <source>Couldn’t connect</source>
        <translation>تعذّر الاتصال</translation>
    </message>
    <message>
        <source>Couldn’t save the analysis</source>
        <translation>تعذّر حفظ التحليل</translation>
    </message>
    <message>
        <source>Couldn’t start %@: %@</source>
        <translation>تعذّر تشغيل %@: %@</translation>
    </message>
    <message>
        <source>Create one at aistudio.google.com → Get API key.</source>
        <translation>أنشئ واحدًا في aistudio.google.com ← Get API key.</translation>
    </message>
    <message>
        <source>Create one at console.anthropic.com → API keys.</source>
        <translation>أنشئ واحدًا في console.anthropic.com ← API keys.</translation>
    </message>
    <message>
        <source>Create one at console.groq.com → API keys.</source>
        <translation>أنشئ واحدًا في console.groq.com ← API keys.</translation>
    </message>
    <message>
        <source>Create one at console.mistral.ai → API keys.</source>
        <translation>أنشئ واحدًا في console.mistral.ai ← API keys.</translation>
    </message>
    <message>
        <source>Create one at openrouter.ai → Keys.</source>
        <translation>أنشئ واحدًا في openrouter.ai ← Keys.</translation>
    </message>
    <message>
        <source>Create one at platform.deepseek.com → API keys.</source>
        <translation>أنشئ واحدًا في platform.deepseek.com ← API keys.</translation>
    </message>
    <message>
        <source>Create one at platform.openai.com → API keys.</source>
        <translation>أنشئ واحدًا في platform.openai.com ← API keys.</translation>
    </message>
    <message>
        <source>Create one at together.ai → Settings → API keys.</source>
        <translation>أنشئ واحدًا في together.ai ← Settings ← API keys.</translation>
    </message>
    <message>
        <source>Custom header</source>
        <translation>ترويسة مخصّصة</translation>
    </message>
    <message>
        <source>DeepSeek</source>
        <translation>DeepSeek</translation>
    </message>
    <message>
        <source>DeepSeek · OpenAI format</source>
        <translation>‏DeepSeek · صيغة OpenAI</translation>
    </message>
    <message>
        <source>Draft a bill from a receipt</source>
        <translation>أنشئ مسودة فاتورة مورّد من إيصال</translation>
    </message>
    <message>
        <source>Draft a payment reminder</source>
        <translation>أنشئ مسودة تذكير بالدفع</translation>
    </message>
    <message>
        <source>Draft an entry for a bill I paid</source>
        <translation>أنشئ مسودة قيد لفاتورة مورّد دفعتها</translation>
    </message>
    <message>
        <source>Explain this month’s profit</source>
        <translation>اشرح ربح هذا الشهر</translation>
    </message>
    <message>
        <source>Explain this report</source>
        <translation>اشرح هذا التقرير</translation>
    </message>
    <message>
        <source>Explain what changed this month</source>
        <translation>اشرح ما تغيّر هذا الشهر</translation>
    </message>
    <message>
        <source>Explains reports and finds what changed</source>
        <translation>يشرح التقارير ويجد ما تغيّر</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>ترويسات إضافية</translation>
    </message>
    <message>
        <source>Extra in the address</source>
        <translation>إضافة في العنوان</translation>
    </message>
    <message>
        <source>Fast open models</source>
        <translation>نماذج مفتوحة سريعة</translation>
    </message>
    <message>
        <source>Find a model</source>
        <translation>ابحث عن نموذج</translation>
    </message>
    <message>
        <source>Find payments without an entry</source>
        <translation>ابحث عن دفعات بلا قيد</translation>
    </message>
    <message>
        <source>Find uncategorised or odd entries</source>
        <translation>ابحث عن قيود غير مصنّفة أو غريبة</translation>
    </message>
    <message>
        <source>For providers that want something after the address, like Azure’s api-version.</source>
        <translation>للمزوّدين الذين يريدون شيئًا بعد العنوان، مثل api-version في Azure.</translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@.</source>
        <translation>
            <numerusform>تم العثور على %ld نموذج في %@.</numerusform>
            <numerusform>تم العثور على نموذج واحد في %2$@.</numerusform>
            <numerusform>تم العثور على نموذجين في %2$@.</numerusform>
            <numerusform>تم العثور على %ld نماذج في %@.</numerusform>
            <numerusform>تم العثور على %ld نموذجًا في %@.</numerusform>
            <numerusform>تم العثور على %ld نموذج في %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Free</source>
        <translation>مجاني</translation>
    </message>
    <message>
        <source>From the provider’s own settings or dashboard.</source>
        <translation>من إعدادات المزوّد أو لوحة تحكّمه.</translation>
    </message>
    <message>
        <source>GPT models, paid per use to OpenAI</source>
        <translation>نماذج GPT، تُدفع حسب الاستخدام لـ OpenAI</translation>
    </message>
    <message>
        <source>GPT · OpenAI format</source>
        <translation>‏GPT · صيغة OpenAI</translation>
    </message>
    <message>
        <source>Gemini · OpenAI format</source>
        <translation>‏Gemini · صيغة OpenAI</translation>
    </message>
    <message>
        <source>Give it a name to continue.</source>
        <translation>أعطه اسمًا للمتابعة.</translation>
    </message>
    <message>
        <source>Google Gemini</source>
        <translation>Google Gemini</translation>
    </message>
    <message>
        <source>Groq</source>
        <translation>Groq</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>اسم الترويسة</translation>
    </message>
    <message>
        <source>Help me reconcile this account</source>
        <translation>ساعدني في تسوية هذا الحساب</translation>
    </message>
    <message>
        <source>How did we do this month?</source>
        <translation>كيف كان أداؤنا هذا الشهر؟</translation>
    </message>
    <message>
        <source>How long does my cash last?</source>
        <translation>كم يدوم نقدي؟</translation>
    </message>
    <message>
        <source>How much should I set aside for tax?</source>
        <translation>كم ينبغي أن أدّخر للضرائب؟</translation>
    </message>
    <message>
        <source>How much tax should I set aside?</source>
        <translation>كم من الضرائب ينبغي أن أدّخر؟</translation>
    </message>
    <message>
        <source>How to install</source>
        <translation>طريقة التثبيت</translation>
    </message>
    <message>
        <source>INPUT / 1M</source>
        <translation>الإدخال / مليون</translation>
    </message>
    <message>
        <source>Import a bank statement</source>
        <translation>استورد كشف حساب بنكي</translation>
    </message>
    <message>
        <source>In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address.</source>
        <translation>في بوابة Azure: موردك ← Keys and Endpoint. ضع اسم موردك في العنوان.</translation>
    </message>
    <message>
        <source>It can answer questions, but can’t read or change your books. Try another model in the next step.</source>
        <translation>يمكنه الإجابة عن الأسئلة، لكنه لا يستطيع قراءة دفاترك أو تغييرها. جرّب نموذجًا آخر في الخطوة التالية.</translation>
    </message>
    <message>
        <source>Its key is deleted from this computer’s keyring. Chats you had with it stay.</source>
        <translation>يُحذف مفتاحه من سلسلة مفاتيح هذا الكمبيوتر. تبقى المحادثات التي أجريتها معه.</translation>
    </message>
    <message>
        <source>Kelvo adds /chat/completions and /models to it.</source>
        <translation>يضيف Kelvo إليه ‎/chat/completions و‎/models.</translation>
    </message>
    <message>
        <source>Kelvo adds /messages and /models to it.</source>
        <translation>يضيف Kelvo إليه ‎/messages و‎/models.</translation>
    </message>
    <message>
        <source>Kept in this computer’s keyring.</source>
        <translation>يُحفظ في سلسلة مفاتيح هذا الكمبيوتر.</translation>
    </message>
    <message numerus="yes">
        <source>Key works · tools work · %ld models found</source>
        <translation>
            <numerusform>المفتاح يعمل · الأدوات تعمل · تم العثور على %ld نموذج</numerusform>
            <numerusform>المفتاح يعمل · الأدوات تعمل · تم العثور على نموذج واحد</numerusform>
            <numerusform>المفتاح يعمل · الأدوات تعمل · تم العثور على نموذجين</numerusform>
            <numerusform>المفتاح يعمل · الأدوات تعمل · تم العثور على %ld نماذج</numerusform>
            <numerusform>المفتاح يعمل · الأدوات تعمل · تم العثور على %ld نموذجًا</numerusform>
            <numerusform>المفتاح يعمل · الأدوات تعمل · تم العثور على %ld نموذج</numerusform>
        </translation>
    </message>
    <message>
        <source>Key works, but the model can’t use tools</source>
        <translation>المفتاح يعمل، لكن النموذج لا يستطيع استخدام الأدوات</translation>
    </message>
    <message>
        <source>Key ••••%@</source>
        <translation>المفتاح ••••%@</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>نموذج محلي</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Many companies, one key</source>
        <translation>شركات عديدة، مفتاح واحد</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Mistral</source>
        <translation>Mistral</translation>
    </message>
    <message>
        <source>Mistral · OpenAI format</source>
        <translation>‏Mistral · صيغة OpenAI</translation>
    </message>
    <message>
        <source>Model for new chats</source>
        <translation>نموذج المحادثات الجديدة</translation>
    </message>
    <message>
        <source>Model for report analysis</source>
        <translation>نموذج تحليل التقارير</translation>
    </message>
    <message>
        <source>Model name, as the docs write it</source>
        <translation>اسم النموذج كما تكتبه الوثائق</translation>
    </message>
    <message>
        <source>Models differ in what they can do. Larger ones follow accounting rules more carefully; small or cheap ones may misread a request or pick the wrong account. Whatever a model changes is marked and can be undone in Activity.</source>
        <translation>تختلف النماذج في قدراتها. تلتزم النماذج الأكبر بقواعد المحاسبة بعناية أكبر؛ وقد تسيء النماذج الصغيرة أو الرخيصة فهم طلب أو تختار حسابًا خاطئًا. كل ما يغيّره نموذج يُعلَّم ويمكن التراجع عنه في النشاط.</translation>
    </message>
    <message>
        <source>Monthly limit</source>
        <translation>الحد الشهري</translation>
    </message>
    <message>
        <source>Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”.</source>
        <translation>تنسخ معظم المزوّدات صيغة OpenAI: تقول وثائقها «متوافق مع OpenAI».</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>الأكثر استخدامًا</translation>
    </message>
    <message>
        <source>No answer after %ld seconds</source>
        <translation>لا رد بعد %ld ثانية</translation>
    </message>
    <message>
        <source>No key saved</source>
        <translation>لا مفتاح محفوظ</translation>
    </message>
    <message>
        <source>No price yet</source>
        <translation>لا سعر بعد</translation>
    </message>
    <message>
        <source>Not found on this computer</source>
        <translation>غير موجود على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Not offered</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Nothing answered at %@ (404)</source>
        <translation>لم يُجب شيء على %@ (404)</translation>
    </message>
    <message>
        <source>Nothing leaves this computer. Local models are usually slower and less capable than the large online ones, so results can differ: check what they change.</source>
        <translation>لا شيء يغادر هذا الكمبيوتر. النماذج المحلية عادةً أبطأ وأقل قدرة من النماذج الكبيرة على الإنترنت، لذا قد تختلف النتائج: راجع ما تغيّره.</translation>
    </message>
    <message>
        <source>OUTPUT / 1M</source>
        <translation>الإخراج / مليون</translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <source>Ollama or LM Studio, running on this computer</source>
        <translation>‏Ollama أو LM Studio، يعمل على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>On this computer · counts toward your ChatGPT plan</source>
        <translation>على هذا الكمبيوتر · يُحتسب ضمن خطة ChatGPT</translation>
    </message>
    <message>
        <source>On this computer · free</source>
        <translation>على هذا الكمبيوتر · مجاني</translation>
    </message>
    <message>
        <source>On this computer · free, books never leave</source>
        <translation>على هذا الكمبيوتر · مجاني، لا تغادر الدفاتر</translation>
    </message>
    <message>
        <source>One key for models from many companies</source>
        <translation>مفتاح واحد لنماذج من شركات عديدة</translation>
    </message>
    <message>
        <source>Open models</source>
        <translation>نماذج مفتوحة</translation>
    </message>
    <message>
        <source>OpenAI</source>
        <translation>OpenAI</translation>
    </message>
    <message>
        <source>OpenAI format</source>
        <translation>صيغة OpenAI</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>متوافق مع OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter</source>
        <translation>OpenRouter</translation>
    </message>
    <message>
        <source>Other provider</source>
        <translation>مزوّد آخر</translation>
    </message>
    <message>
        <source>Paid per use to %@</source>
        <translation>يُدفع حسب الاستخدام لـ %@</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste the key</source>
        <translation>الصق المفتاح</translation>
    </message>
    <message>
        <source>Paste the key to continue.</source>
        <translation>الصق المفتاح للمتابعة.</translation>
    </message>
    <message>
        <source>Pick a provider to continue.</source>
        <translation>اختر مزوّدًا للمتابعة.</translation>
    </message>
    <message>
        <source>Prices are in US dollars per million tokens, from the provider’s price page. Leave them empty if you don’t know: the chat still works, it just can’t count the cost.</source>
        <translation>الأسعار بالدولار الأمريكي لكل مليون رمز، من صفحة أسعار المزوّد. اتركها فارغة إن لم تكن تعرفها: تظل المحادثة تعمل، لكنها لا تستطيع احتساب التكلفة.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <source>Reset to %@’s</source>
        <translation>إعادة إلى قيم %@</translation>
    </message>
    <message>
        <source>Runs on this computer. Free, and your books never leave.</source>
        <translation>يعمل على هذا الكمبيوتر. مجاني، ولا تغادر دفاترك أبدًا.</translation>
    </message>
    <message>
        <source>Saved · ••••%@ (paste to replace)</source>
        <translation>محفوظ · ••••%@ (الصق للاستبدال)</translation>
    </message>
    <message>
        <source>Send the key as</source>
        <translation>أرسل المفتاح بصيغة</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>إعداد</translation>
    </message>
    <message>
        <source>Signed in on this computer · Opus, Sonnet, Haiku · counts toward your Claude plan</source>
        <translation>مسجّل الدخول على هذا الكمبيوتر · Opus وSonnet وHaiku · يُحتسب ضمن خطة Claude</translation>
    </message>
    <message>
        <source>Spent with API keys</source>
        <translation>المُنفق عبر مفاتيح API</translation>
    </message>
    <message>
        <source>Split an invoice into payments</source>
        <translation>قسّم فاتورة إلى دفعات</translation>
    </message>
    <message>
        <source>Start from a provider you know, or any other. Every field stays editable.</source>
        <translation>ابدأ بمزوّد تعرفه أو بأي مزوّد آخر. تبقى كل الحقول قابلة للتعديل.</translation>
    </message>
    <message>
        <source>Stress-test my scenario: what could break it?</source>
        <translation>اختبر سيناريوي تحت الضغط: ما الذي قد يُفشله؟</translation>
    </message>
    <message>
        <source>Suggest 3 goals for my business</source>
        <translation>اقترح ٣ أهداف لعملي</translation>
    </message>
    <message>
        <source>Suggest budgets from my spending</source>
        <translation>اقترح ميزانيات من إنفاقي</translation>
    </message>
    <message>
        <source>Summarise this month’s spending</source>
        <translation>لخّص إنفاق هذا الشهر</translation>
    </message>
    <message>
        <source>Switch to %@</source>
        <translation>التبديل إلى %@</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>That draft is no longer waiting.</source>
        <translation>لم تعد هذه المسودة بانتظار القرار.</translation>
    </message>
    <message>
        <source>The %@ limit can’t be counted</source>
        <translation>لا يمكن احتساب حد %@</translation>
    </message>
    <message>
        <source>The chat stops and asks before this key goes over. Empty means no limit.</source>
        <translation>تتوقّف المحادثة وتسأل قبل أن يتجاوز هذا المفتاح الحد. الحقل الفارغ يعني بلا حد.</translation>
    </message>
    <message>
        <source>The key for %@ is missing. Add it again in Settings → AI agents.</source>
        <translation>مفتاح %@ مفقود. أضفه مرة أخرى من الإعدادات ← وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>The key goes in this header, as it is.</source>
        <translation>يوضع المفتاح في هذه الترويسة كما هو.</translation>
    </message>
    <message>
        <source>The key was refused (401)</source>
        <translation>رُفض المفتاح (401)</translation>
    </message>
    <message>
        <source>The reply wasn’t in the format chosen</source>
        <translation>لم يكن الرد بالصيغة المختارة</translation>
    </message>
    <message>
        <source>The service is slow or down. Try again later; nothing was saved.</source>
        <translation>الخدمة بطيئة أو متوقّفة. حاول لاحقًا؛ لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name in the next step, as its docs write them.</source>
        <translation>لا ينشر هذا المزوّد نماذجه. أضفها بأسمائها في الخطوة التالية كما تكتبها وثائقه.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name, as its docs write them.</source>
        <translation>لا ينشر هذا المزوّد نماذجه. أضفها بأسمائها كما تكتبها وثائقه.</translation>
    </message>
    <message>
        <source>This provider may use the other format.</source>
        <translation>قد يستخدم هذا المزوّد الصيغة الأخرى.</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Together</translation>
    </message>
    <message>
        <source>Tools: whether the model can use Kelvo’s tools, from one tiny test call. A model without tools can still answer questions, but can’t read or change your books.</source>
        <translation>الأدوات: هل يستطيع النموذج استخدام أدوات Kelvo، وفق استدعاء اختبار صغير واحد. النموذج الذي لا يستخدم الأدوات يظل يجيب عن الأسئلة، لكنه لا يقرأ دفاترك ولا يغيّرها.</translation>
    </message>
    <message>
        <source>Try %@</source>
        <translation>جرّب %@</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>الاستخدام</translation>
    </message>
    <message>
        <source>Usage this month</source>
        <translation>الاستخدام هذا الشهر</translation>
    </message>
    <message>
        <source>Use an AI app already signed in on this computer, or your own API key. You can switch any time from the chat.</source>
        <translation>استخدم تطبيق ذكاء اصطناعي مسجّل الدخول على هذا الكمبيوتر، أو مفتاح API خاصًا بك. يمكنك التبديل في أي وقت من المحادثة.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>What do I have to pay this week?</source>
        <translation>ما الذي عليّ دفعه هذا الأسبوع؟</translation>
    </message>
    <message>
        <source>What drives recurring revenue?</source>
        <translation>ما الذي يحرّك الإيرادات المتكررة؟</translation>
    </message>
    <message>
        <source>What should I look at?</source>
        <translation>ما الذي ينبغي أن أنظر إليه؟</translation>
    </message>
    <message>
        <source>What’s due next?</source>
        <translation>ما المستحق التالي؟</translation>
    </message>
    <message>
        <source>What’s overdue?</source>
        <translation>ما المتأخر عن موعده؟</translation>
    </message>
    <message>
        <source>Which goal is most at risk?</source>
        <translation>أي هدف هو الأكثر عرضة للخطر؟</translation>
    </message>
    <message>
        <source>Which invoices are overdue?</source>
        <translation>أي الفواتير متأخرة؟</translation>
    </message>
    <message>
        <source>Which vendors cost the most?</source>
        <translation>أي الموردين يكلّفون أكثر؟</translation>
    </message>
    <message>
        <source>Who should I chase first?</source>
        <translation>من ينبغي أن أطالبه أولًا؟</translation>
    </message>
    <message>
        <source>Why did costs move?</source>
        <translation>لماذا تغيّرت التكاليف؟</translation>
    </message>
    <message>
        <source>With an API key, what the chat reads from your books goes to that provider, as with any AI app. Keys stay in this computer’s keyring: never in the books file, never in backups, never shown to agents. Hidden accounts stay hidden.</source>
        <translation>مع مفتاح API، يذهب ما تقرؤه المحادثة من دفاترك إلى ذلك المزوّد، كما في أي تطبيق ذكاء اصطناعي. تبقى المفاتيح في سلسلة مفاتيح هذا الكمبيوتر: لا في ملف الدفاتر ولا في النسخ الاحتياطية، ولا تُعرض على الوكلاء أبدًا. وتبقى الحسابات المخفية مخفية.</translation>
    </message>
    <message>
        <source>Write a progress note on my goals</source>
        <translation>اكتب ملاحظة تقدّم عن أهدافي</translation>
    </message>
    <message>
        <source>X-Api-Key</source>
        <translation>X-Api-Key</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Your ChatGPT plan</source>
        <translation>خطة ChatGPT الخاصة بك</translation>
    </message>
    <message>
        <source>Your Claude plan</source>
        <translation>خطة Claude الخاصة بك</translation>
    </message>
    <message>
        <source>Your company’s Azure</source>
        <translation>‏Azure الخاص بشركتك</translation>
    </message>
    <message>
        <source>Your plan</source>
        <translation>خطتك</translation>
    </message>
    <message>
        <source>e.g. the provider’s name</source>
        <translation>مثلًا: اسم المزوّد</translation>
    </message>
    <message>
        <source>https://api.example.com/v1</source>
        <translation>https://api.example.com/v1</translation>
    </message>
    <message numerus="yes">
        <source>in %ld chats</source>
        <translation>
            <numerusform>في %ld محادثة</numerusform>
            <numerusform>في محادثة واحدة</numerusform>
            <numerusform>في محادثتين</numerusform>
            <numerusform>في %ld محادثات</numerusform>
            <numerusform>في %ld محادثةً</numerusform>
            <numerusform>في %ld محادثة</numerusform>
        </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>only if the docs say so</source>
        <translation>فقط إن ذكرت الوثائق ذلك</translation>
    </message>
    <message>
        <source>the keyring did not answer</source>
        <translation>لم تستجب سلسلة المفاتيح</translation>
    </message>
    <message>
        <source>x-api-key</source>
        <translation>x-api-key</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Kelvo keeps API keys only in this computer’s keyring, and no keyring could keep this one. Start a Secret Service such as GNOME Keyring or KWallet, then save the key again.</source>
        <translation>لا يحفظ Kelvo مفاتيح API إلا في سلسلة مفاتيح هذا الكمبيوتر، ولم تتمكّن أي سلسلة مفاتيح من حفظ هذا المفتاح. شغّل خدمة Secret Service مثل GNOME Keyring أو KWallet، ثم احفظ المفتاح مرة أخرى.</translation>
    </message>
    <message>
        <source>%@ (copy)</source>
        <translation>%@ (نسخة)</translation>
    </message>
    <message>
        <source>%@ of %ld</source>
        <translation>%@ من %ld</translation>
    </message>
    <message>
        <source>%@ · since %@</source>
        <translation>%@ · منذ %@</translation>
    </message>
    <message>
        <source>%ld active</source>
        <translation>%ld نشطة</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills, entered (post to the books)</source>
        <translation>
            <numerusform>%ld فاتورة مورد، مُدخلة (تُرحَّل إلى الدفاتر)</numerusform>
            <numerusform>فاتورة مورد واحدة، مُدخلة (تُرحَّل إلى الدفاتر)</numerusform>
            <numerusform>فاتورتا مورد، مُدخلتان (تُرحَّلان إلى الدفاتر)</numerusform>
            <numerusform>%ld فواتير موردين، مُدخلة (تُرحَّل إلى الدفاتر)</numerusform>
            <numerusform>%ld فاتورةَ مورد، مُدخلة (تُرحَّل إلى الدفاتر)</numerusform>
            <numerusform>%ld فاتورة مورد، مُدخلة (تُرحَّل إلى الدفاتر)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld d ago</source>
        <translation>
            <numerusform>قبل %ld يوم</numerusform>
            <numerusform>قبل يوم</numerusform>
            <numerusform>قبل يومين</numerusform>
            <numerusform>قبل %ld أيام</numerusform>
            <numerusform>قبل %ld يومًا</numerusform>
            <numerusform>قبل %ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld dates</source>
        <translation>
            <numerusform>%ld تاريخ</numerusform>
            <numerusform>تاريخ واحد</numerusform>
            <numerusform>تاريخان</numerusform>
            <numerusform>%ld تواريخ</numerusform>
            <numerusform>%ld تاريخًا</numerusform>
            <numerusform>%ld تاريخ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay</source>
        <translation>
            <numerusform>%ld يوم للدفع</numerusform>
            <numerusform>يوم واحد للدفع</numerusform>
            <numerusform>يومان للدفع</numerusform>
            <numerusform>%ld أيام للدفع</numerusform>
            <numerusform>%ld يومًا للدفع</numerusform>
            <numerusform>%ld يوم للدفع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft bills</source>
        <translation>
            <numerusform>%ld مسودة فاتورة مورد</numerusform>
            <numerusform>مسودة فاتورة مورد واحدة</numerusform>
            <numerusform>مسودتا فاتورة مورد</numerusform>
            <numerusform>%ld مسودات فواتير موردين</numerusform>
            <numerusform>%ld مسودة فاتورة مورد</numerusform>
            <numerusform>%ld مسودة فاتورة مورد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries</source>
        <translation>
            <numerusform>%ld مسودة قيد</numerusform>
            <numerusform>مسودة قيد واحدة</numerusform>
            <numerusform>مسودتا قيد</numerusform>
            <numerusform>%ld مسودات قيود</numerusform>
            <numerusform>%ld مسودة قيد</numerusform>
            <numerusform>%ld مسودة قيد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm</source>
        <translation>
            <numerusform>%ld مسودة قيد بانتظار التأكيد</numerusform>
            <numerusform>مسودة قيد واحدة بانتظار التأكيد</numerusform>
            <numerusform>مسودتا قيد بانتظار التأكيد</numerusform>
            <numerusform>%ld مسودات قيود بانتظار التأكيد</numerusform>
            <numerusform>%ld مسودة قيد بانتظار التأكيد</numerusform>
            <numerusform>%ld مسودة قيد بانتظار التأكيد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices</source>
        <translation>
            <numerusform>%ld مسودة فاتورة</numerusform>
            <numerusform>مسودة فاتورة واحدة</numerusform>
            <numerusform>مسودتا فاتورة</numerusform>
            <numerusform>%ld مسودات فواتير</numerusform>
            <numerusform>%ld مسودة فاتورة</numerusform>
            <numerusform>%ld مسودة فاتورة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts it made are waiting for you. They aren’t in the books until you confirm them.</source>
        <translation>
            <numerusform>%ld مسودة أنشأها بانتظارك. لا تدخل الدفاتر حتى تؤكدها.</numerusform>
            <numerusform>مسودة واحدة أنشأها بانتظارك. لا تدخل الدفاتر حتى تؤكدها.</numerusform>
            <numerusform>مسودتان أنشأهما بانتظارك. لا تدخلان الدفاتر حتى تؤكدهما.</numerusform>
            <numerusform>%ld مسودات أنشأها بانتظارك. لا تدخل الدفاتر حتى تؤكدها.</numerusform>
            <numerusform>%ld مسودةً أنشأها بانتظارك. لا تدخل الدفاتر حتى تؤكدها.</numerusform>
            <numerusform>%ld مسودة أنشأها بانتظارك. لا تدخل الدفاتر حتى تؤكدها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts to confirm</source>
        <translation>
            <numerusform>%ld مسودة بانتظار التأكيد</numerusform>
            <numerusform>مسودة واحدة بانتظار التأكيد</numerusform>
            <numerusform>مسودتان بانتظار التأكيد</numerusform>
            <numerusform>%ld مسودات بانتظار التأكيد</numerusform>
            <numerusform>%ld مسودةً بانتظار التأكيد</numerusform>
            <numerusform>%ld مسودة بانتظار التأكيد</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld due</source>
        <translation>%ld مستحقة</translation>
    </message>
    <message>
        <source>%ld ended</source>
        <translation>%ld منتهية</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded</source>
        <translation>
            <numerusform>تم تسجيل %ld قيد</numerusform>
            <numerusform>تم تسجيل قيد واحد</numerusform>
            <numerusform>تم تسجيل قيدين</numerusform>
            <numerusform>تم تسجيل %ld قيود</numerusform>
            <numerusform>تم تسجيل %ld قيدًا</numerusform>
            <numerusform>تم تسجيل %ld قيد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries, recorded</source>
        <translation>
            <numerusform>%ld قيد، مسجل</numerusform>
            <numerusform>قيد واحد، مسجل</numerusform>
            <numerusform>قيدان، مسجلان</numerusform>
            <numerusform>%ld قيود، مسجلة</numerusform>
            <numerusform>%ld قيدًا، مسجلة</numerusform>
            <numerusform>%ld قيد، مسجلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, issued (post to the books)</source>
        <translation>
            <numerusform>%ld فاتورة، مُصدرة (تُرحَّل إلى الدفاتر)</numerusform>
            <numerusform>فاتورة واحدة، مُصدرة (تُرحَّل إلى الدفاتر)</numerusform>
            <numerusform>فاتورتان، مُصدرتان (تُرحَّلان إلى الدفاتر)</numerusform>
            <numerusform>%ld فواتير، مُصدرة (تُرحَّل إلى الدفاتر)</numerusform>
            <numerusform>%ld فاتورةً، مُصدرة (تُرحَّل إلى الدفاتر)</numerusform>
            <numerusform>%ld فاتورة، مُصدرة (تُرحَّل إلى الدفاتر)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items</source>
        <translation>
            <numerusform>%ld عنصر</numerusform>
            <numerusform>عنصر واحد</numerusform>
            <numerusform>عنصران</numerusform>
            <numerusform>%ld عناصر</numerusform>
            <numerusform>%ld عنصرًا</numerusform>
            <numerusform>%ld عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items post now, as they are set to record them.</source>
        <translation>
            <numerusform>%ld عنصر يُرحَّل الآن، لأنه مضبوط على التسجيل.</numerusform>
            <numerusform>عنصر واحد يُرحَّل الآن، لأنه مضبوط على التسجيل.</numerusform>
            <numerusform>عنصران يُرحَّلان الآن، لأنهما مضبوطان على التسجيل.</numerusform>
            <numerusform>%ld عناصر تُرحَّل الآن، لأنها مضبوطة على التسجيل.</numerusform>
            <numerusform>%ld عنصرًا تُرحَّل الآن، لأنها مضبوطة على التسجيل.</numerusform>
            <numerusform>%ld عنصر تُرحَّل الآن، لأنها مضبوطة على التسجيل.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld left</source>
        <translation>
            <numerusform>لم يتبقَّ شيء</numerusform>
            <numerusform>واحدة متبقية</numerusform>
            <numerusform>اثنتان متبقيتان</numerusform>
            <numerusform>%ld متبقية</numerusform>
            <numerusform>%ld متبقية</numerusform>
            <numerusform>%ld متبقية</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <translation>%ld من %ld</translation>
    </message>
    <message>
        <source>%ld of %ld made · %ld left · %@ to come</source>
        <translation>أُنشئ %ld من %ld · متبقٍ %ld · %@ قادمة</translation>
    </message>
    <message>
        <source>%ld paused</source>
        <translation>%ld متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>%ld to make · up to today</source>
        <translation>%ld للإنشاء · حتى اليوم</translation>
    </message>
    <message>
        <source>1 bill entered</source>
        <translation>تم إدخال فاتورة مورد واحدة</translation>
    </message>
    <message>
        <source>1 draft entry to confirm in Transactions</source>
        <translation>مسودة قيد واحدة بانتظار التأكيد في المعاملات</translation>
    </message>
    <message>
        <source>1 draft invoice or bill</source>
        <translation>مسودة فاتورة أو فاتورة مورّد واحدة</translation>
    </message>
    <message>
        <source>1 entry recorded now</source>
        <translation>تسجيل قيد واحد الآن</translation>
    </message>
    <message>
        <source>1 invoice issued</source>
        <translation>تم إصدار فاتورة واحدة</translation>
    </message>
    <message>
        <source>A reminder makes nothing.</source>
        <translation>التذكير لا ينشئ شيئًا.</translation>
    </message>
    <message>
        <source>A supplier’s bill on each date, due on its terms, so it shows in what you owe.</source>
        <translation>فاتورة مورد في كل تاريخ، مستحقة وفق شروطها، لتظهر فيما عليك.</translation>
    </message>
    <message>
        <source>A transfer between your own accounts: no money comes in or goes out, so it’s in neither monthly total. Planner still moves it between the two balances.</source>
        <translation>تحويل بين حساباتك الخاصة: لا يدخل مال ولا يخرج، لذا لا يدخل في أي إجمالي شهري. يظل المخطِّط ينقله بين الرصيدين.</translation>
    </message>
    <message>
        <source>Active [tab]</source>
        <translation>نشطة</translation>
    </message>
    <message>
        <source>Add %@ to save.</source>
        <translation>أضف %@ للحفظ.</translation>
    </message>
    <message>
        <source>Add rent, payroll, subscriptions or retainers. They fill your calendar and create drafts when due.</source>
        <translation>أضف الإيجار والرواتب والاشتراكات والأتعاب الثابتة. تملأ تقويمك وتنشئ مسودات عند الاستحقاق.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>بعد</translation>
    </message>
    <message numerus="yes">
        <source>After %ld times</source>
        <translation>
            <numerusform>بعد %ld مرة</numerusform>
            <numerusform>بعد مرة واحدة</numerusform>
            <numerusform>بعد مرتين</numerusform>
            <numerusform>بعد %ld مرات</numerusform>
            <numerusform>بعد %ld مرةً</numerusform>
            <numerusform>بعد %ld مرة</numerusform>
        </translation>
    </message>
    <message>
        <source>All [recurring tab]</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>All in Bills</source>
        <translation>الكل في فواتير الموردين</translation>
    </message>
    <message>
        <source>All in Invoices</source>
        <translation>الكل في الفواتير</translation>
    </message>
    <message>
        <source>All in Transactions</source>
        <translation>الكل في المعاملات</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>كل الأنواع</translation>
    </message>
    <message>
        <source>An item ends on its end date, after its last time, or when you end it now. It keeps its history here.</source>
        <translation>ينتهي العنصر في تاريخ انتهائه، أو بعد آخر مرة، أو عندما تنهيه الآن. يبقى سجله هنا.</translation>
    </message>
    <message>
        <source>Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>وصل تغيير آخر إلى «%@» بعد فتح هذا المحرر، من وكيل أو تراجع أو برنامج آخر. الحفظ يستبدله بما كتبته هنا.</translation>
    </message>
    <message>
        <source>Arrives as</source>
        <translation>يصل بقيمة</translation>
    </message>
    <message>
        <source>Bills a customer on each date from these lines. Invoices already made stay as they are.</source>
        <translation>يفوتر عميلًا في كل تاريخ من هذه الأسطر. تبقى الفواتير المنشأة كما هي.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Changes apply from the next run, %@.</source>
        <translation>تسري التغييرات من التشغيل التالي، %@.</translation>
    </message>
    <message>
        <source>Changes apply from the next run.</source>
        <translation>تسري التغييرات من التشغيل التالي.</translation>
    </message>
    <message>
        <source>Choose account · e.g. 1010 · Bank</source>
        <translation>اختر حسابًا · مثل 1010 · البنك</translation>
    </message>
    <message>
        <source>Choose account · e.g. 6200 · Rent</source>
        <translation>اختر حسابًا · مثل 6200 · الإيجار</translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>اختر عميلًا</translation>
    </message>
    <message>
        <source>Choose supplier</source>
        <translation>اختر موردًا</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>مسح عامل التصفية</translation>
    </message>
    <message>
        <source>Couldn’t create it</source>
        <translation>تعذّر الإنشاء</translation>
    </message>
    <message>
        <source>Couldn’t end it</source>
        <translation>تعذّر الإنهاء</translation>
    </message>
    <message>
        <source>Couldn’t skip it</source>
        <translation>تعذّر التخطي</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>تعذّر التحديث</translation>
    </message>
    <message>
        <source>Create %ld</source>
        <translation>إنشاء %ld</translation>
    </message>
    <message>
        <source>Create %ld due from %ld items</source>
        <translation>إنشاء %ld مستحقة من %ld عناصر</translation>
    </message>
    <message>
        <source>Create %ld due…</source>
        <translation>إنشاء %ld مستحقة…</translation>
    </message>
    <message>
        <source>Create a draft</source>
        <translation>إنشاء مسودة</translation>
    </message>
    <message>
        <source>Create now</source>
        <translation>إنشاء الآن</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>حذف «%@»؟</translation>
    </message>
    <message>
        <source>Draft to check</source>
        <translation>مسودة للمراجعة</translation>
    </message>
    <message>
        <source>Drafts don’t touch the books until you confirm them.</source>
        <translation>المسودات لا تمس الدفاتر حتى تؤكدها.</translation>
    </message>
    <message>
        <source>Drafts in Transactions</source>
        <translation>المسودات في المعاملات</translation>
    </message>
    <message>
        <source>Due [recurring]</source>
        <translation>مستحق</translation>
    </message>
    <message>
        <source>Due now [recurring]</source>
        <translation>مستحق الآن</translation>
    </message>
    <message>
        <source>Due on receipt</source>
        <translation>الدفع عند الاستلام</translation>
    </message>
    <message>
        <source>Each bill (%@)</source>
        <translation>كل فاتورة مورد (%@)</translation>
    </message>
    <message>
        <source>Each invoice (%@)</source>
        <translation>كل فاتورة (%@)</translation>
    </message>
    <message>
        <source>Each one is made at the rate in your books on its date; this is the fallback.</source>
        <translation>تُنشأ كل واحدة بسعر الصرف في دفاترك في تاريخها؛ وهذا هو البديل.</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>كل تشغيل</translation>
    </message>
    <message>
        <source>Each run %@</source>
        <translation>كل تشغيل %@</translation>
    </message>
    <message>
        <source>Each run %@ ≈ %@</source>
        <translation>كل تشغيل %@ ≈ %@</translation>
    </message>
    <message>
        <source>Each run waits as a draft with the last amount; the forecast uses the average of the last three.</source>
        <translation>ينتظر كل تشغيل كمسودة بآخر مبلغ؛ وتستخدم التوقعات متوسط آخر ثلاثة.</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>تعديل «%@»</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>تحرير…</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>إنهاء الآن</translation>
    </message>
    <message>
        <source>End now…</source>
        <translation>إنهاء الآن…</translation>
    </message>
    <message>
        <source>End “%@” now?</source>
        <translation>إنهاء «%@» الآن؟</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>منتهٍ</translation>
    </message>
    <message>
        <source>Ended %@</source>
        <translation>انتهى في %@</translation>
    </message>
    <message>
        <source>Ended [tab]</source>
        <translation>منتهية</translation>
    </message>
    <message>
        <source>Ended after its last time. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>انتهى بعد آخر مرة. لم يعد ينشئ شيئًا ولا يدخل في أي إجمالي. مدّده ليبدأ من جديد من التاريخ التالي.</translation>
    </message>
    <message>
        <source>Ended on its end date, %@. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>انتهى في تاريخ انتهائه، %@. لم يعد ينشئ شيئًا ولا يدخل في أي إجمالي. مدّده ليبدأ من جديد من التاريخ التالي.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>ينتهي</translation>
    </message>
    <message>
        <source>Enter it</source>
        <translation>إدخالها</translation>
    </message>
    <message>
        <source>Entries · money out</source>
        <translation>القيود · المدفوعات</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>قيد</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months on the %@</source>
        <translation>
            <numerusform>كل %ld شهر في %@</numerusform>
            <numerusform>كل شهر في %2$@</numerusform>
            <numerusform>كل شهرين في %2$@</numerusform>
            <numerusform>كل %ld أشهر في %@</numerusform>
            <numerusform>كل %ld شهرًا في %@</numerusform>
            <numerusform>كل %ld شهر في %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks on %@</source>
        <translation>
            <numerusform>كل %ld أسبوع يوم %@</numerusform>
            <numerusform>كل أسبوع يوم %2$@</numerusform>
            <numerusform>كل أسبوعين يوم %2$@</numerusform>
            <numerusform>كل %ld أسابيع يوم %@</numerusform>
            <numerusform>كل %ld أسبوعًا يوم %@</numerusform>
            <numerusform>كل %ld أسبوع يوم %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks, %@</source>
        <translation>
            <numerusform>كل %ld أسبوع، %@</numerusform>
            <numerusform>كل أسبوع، %2$@</numerusform>
            <numerusform>كل أسبوعين، %2$@</numerusform>
            <numerusform>كل %ld أسابيع، %@</numerusform>
            <numerusform>كل %ld أسبوعًا، %@</numerusform>
            <numerusform>كل %ld أسبوع، %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years on %@</source>
        <translation>
            <numerusform>كل %ld سنة في %@</numerusform>
            <numerusform>كل سنة في %2$@</numerusform>
            <numerusform>كل سنتين في %2$@</numerusform>
            <numerusform>كل %ld سنوات في %@</numerusform>
            <numerusform>كل %ld سنةً في %@</numerusform>
            <numerusform>كل %ld سنة في %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is paused or has ended.</source>
        <translation>كل العناصر متوقفة مؤقتًا أو منتهية.</translation>
    </message>
    <message>
        <source>Everything due up to today, %@. Untick what you don’t want now: it stays due.</source>
        <translation>كل ما استحق حتى اليوم، %@. ألغِ تحديد ما لا تريده الآن: يبقى مستحقًا.</translation>
    </message>
    <message>
        <source>Extend…</source>
        <translation>تمديد…</translation>
    </message>
    <message>
        <source>For (debit)</source>
        <translation>لـ (مدين)</translation>
    </message>
    <message>
        <source>Friday before</source>
        <translation>الجمعة السابقة</translation>
    </message>
    <message>
        <source>From Bills: costs recorded as entries rather than bills, such as payroll, cleaning and software paid by card.</source>
        <translation>من فواتير الموردين: تكاليف مسجلة كقيود بدلًا من فواتير، مثل الرواتب والتنظيف والبرمجيات المدفوعة بالبطاقة.</translation>
    </message>
    <message>
        <source>If it falls on a weekend</source>
        <translation>إذا وقع في عطلة نهاية الأسبوع</translation>
    </message>
    <message>
        <source>If resumed</source>
        <translation>عند الاستئناف</translation>
    </message>
    <message>
        <source>In / mo</source>
        <translation>الوارد / شهر</translation>
    </message>
    <message>
        <source>Issue it</source>
        <translation>إصدارها</translation>
    </message>
    <message>
        <source>It stops today. What it already made stays in the books. You can extend it later from the Ended tab.</source>
        <translation>يتوقف اليوم. ما أنشأه يبقى في الدفاتر. يمكنك تمديده لاحقًا من علامة التبويب «منتهية».</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast.</source>
        <translation>تخرج تواريخه القادمة من التقويم والتوقعات.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast. What it made stays in the books, but loses its link to this item. End now keeps the item and its history.</source>
        <translation>تخرج تواريخه القادمة من التقويم والتوقعات. ما أنشأه يبقى في الدفاتر، لكنه يفقد ارتباطه بهذا العنصر. «إنهاء الآن» يُبقي العنصر وسجله.</translation>
    </message>
    <message>
        <source>Keep the date</source>
        <translation>الإبقاء على التاريخ</translation>
    </message>
    <message>
        <source>Made %ld, last %@</source>
        <translation>أنشأ %ld، آخرها %@</translation>
    </message>
    <message>
        <source>Made %ld: %@.</source>
        <translation>أنشأ %ld: %@.</translation>
    </message>
    <message>
        <source>Makes an entry, an invoice or a bill on each date. Nothing is made until the first date.</source>
        <translation>ينشئ قيدًا أو فاتورة عميل أو فاتورة مورد في كل تاريخ. لا يُنشأ شيء قبل التاريخ الأول.</translation>
    </message>
    <message>
        <source>Monday after</source>
        <translation>الاثنين التالي</translation>
    </message>
    <message>
        <source>Money in / month</source>
        <translation>الوارد / شهر</translation>
    </message>
    <message>
        <source>Money out / month</source>
        <translation>الصادر / شهر</translation>
    </message>
    <message>
        <source>Money out · next 7 days</source>
        <translation>الصادر · الأيام السبعة القادمة</translation>
    </message>
    <message>
        <source>Monthly on the %@</source>
        <translation>شهريًا في %@</translation>
    </message>
    <message>
        <source>Moving it moves the runs after it.</source>
        <translation>نقله ينقل التشغيلات التي تليه.</translation>
    </message>
    <message>
        <source>Needed to save</source>
        <translation>مطلوب للحفظ</translation>
    </message>
    <message>
        <source>Net / mo</source>
        <translation>الصافي / شهر</translation>
    </message>
    <message>
        <source>Net / month</source>
        <translation>الصافي / شهر</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>New recurring</source>
        <translation>عنصر متكرر جديد</translation>
    </message>
    <message>
        <source>Next %@</source>
        <translation>التالي %@</translation>
    </message>
    <message>
        <source>Next %@ won’t be made</source>
        <translation>التالي %@ لن يُنشأ</translation>
    </message>
    <message>
        <source>Next on</source>
        <translation>التالي في</translation>
    </message>
    <message>
        <source>Next runs</source>
        <translation>التشغيلات القادمة</translation>
    </message>
    <message>
        <source>No recurring items</source>
        <translation>لا توجد عناصر متكررة</translation>
    </message>
    <message>
        <source>None to come.</source>
        <translation>لا شيء قادم.</translation>
    </message>
    <message>
        <source>Nothing active</source>
        <translation>لا شيء نشط</translation>
    </message>
    <message>
        <source>Nothing ended</source>
        <translation>لا شيء منتهٍ</translation>
    </message>
    <message>
        <source>Nothing is made for dates in closed periods.</source>
        <translation>لا يُنشأ شيء لتواريخ في فترات مقفلة.</translation>
    </message>
    <message>
        <source>Nothing made yet.</source>
        <translation>لم يُنشأ شيء بعد.</translation>
    </message>
    <message>
        <source>Nothing made yet. The first will be on %@.</source>
        <translation>لم يُنشأ شيء بعد. سيكون الأول في %@.</translation>
    </message>
    <message>
        <source>Nothing paused</source>
        <translation>لا شيء متوقف</translation>
    </message>
    <message>
        <source>Nothing was made: every date is in a closed period.</source>
        <translation>لم يُنشأ شيء: كل التواريخ في فترة مقفلة.</translation>
    </message>
    <message>
        <source>Numbered and posted on the date.</source>
        <translation>مرقمة ومرحَّلة في التاريخ.</translation>
    </message>
    <message>
        <source>On %@</source>
        <translation>في %@</translation>
    </message>
    <message>
        <source>Only a reminder: nothing is made. You record it yourself when it’s paid.</source>
        <translation>تذكير فقط: لا يُنشأ شيء. تسجله بنفسك عند الدفع.</translation>
    </message>
    <message>
        <source>Only a reminder; you record it yourself.</source>
        <translation>تذكير فقط؛ تسجله بنفسك.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Out / mo</source>
        <translation>الصادر / شهر</translation>
    </message>
    <message>
        <source>Out · 7 d</source>
        <translation>الصادر · ٧ أيام</translation>
    </message>
    <message>
        <source>Paid from (credit)</source>
        <translation>مدفوع من (دائن)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Pause an item to stop it making anything for a while. It keeps its schedule and shows here until you resume it.</source>
        <translation>أوقف عنصرًا مؤقتًا كي لا ينشئ شيئًا لفترة. يحتفظ بجدوله ويبقى هنا حتى تستأنفه.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Paused [tab]</source>
        <translation>متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Paused · nothing is made until you resume it</source>
        <translation>متوقف مؤقتًا · لا يُنشأ شيء حتى تستأنفه</translation>
    </message>
    <message>
        <source>Paused: nothing is made while it’s paused, and it’s in no total. Resume picks up at the next date after today; the dates in between aren’t made.</source>
        <translation>متوقف مؤقتًا: لا يُنشأ شيء أثناء الإيقاف، ولا يدخل في أي إجمالي. الاستئناف يبدأ من التاريخ التالي بعد اليوم؛ ولا تُنشأ التواريخ التي بينهما.</translation>
    </message>
    <message>
        <source>Payment terms</source>
        <translation>شروط الدفع</translation>
    </message>
    <message>
        <source>Payroll, fees, transfers between your accounts. For a supplier’s cost, a bill keeps track of what you owe.</source>
        <translation>الرواتب والرسوم والتحويلات بين حساباتك. لتكلفة مورد، تتابع فاتورة المورد ما عليك.</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>مرحَّل</translation>
    </message>
    <message>
        <source>Posted to what you owe on the date.</source>
        <translation>يُرحَّل إلى ما عليك في التاريخ.</translation>
    </message>
    <message>
        <source>Posts on the date without asking.</source>
        <translation>يُرحَّل في التاريخ دون سؤال.</translation>
    </message>
    <message>
        <source>Ran</source>
        <translation>فترة التشغيل</translation>
    </message>
    <message>
        <source>Reference or PO</source>
        <translation>المرجع أو أمر الشراء</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>تذكير</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>التذكيرات</translation>
    </message>
    <message>
        <source>Reminders (nothing is made)</source>
        <translation>التذكيرات (لا يُنشأ شيء)</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>إزالة السطر</translation>
    </message>
    <message>
        <source>Repeat %@</source>
        <translation>تكرار %@</translation>
    </message>
    <message>
        <source>Repeated</source>
        <translation>تكرر</translation>
    </message>
    <message>
        <source>Repeating bill</source>
        <translation>فاتورة مورد متكررة</translation>
    </message>
    <message>
        <source>Repeating entry</source>
        <translation>قيد متكرر</translation>
    </message>
    <message>
        <source>Repeating invoice</source>
        <translation>فاتورة متكررة</translation>
    </message>
    <message>
        <source>Repeating transfer</source>
        <translation>تحويل متكرر</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>يتكرر</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Search name, account or contact</source>
        <translation>ابحث عن اسم أو حساب أو جهة اتصال</translation>
    </message>
    <message>
        <source>Show active items</source>
        <translation>عرض العناصر النشطة</translation>
    </message>
    <message>
        <source>Show what it made</source>
        <translation>عرض ما أنشأه</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>تخطّي التالي</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>بدأ في</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>يبدأ</translation>
    </message>
    <message>
        <source>Starts tomorrow, so nothing is due at once.</source>
        <translation>يبدأ غدًا، لذا لا يستحق شيء فورًا.</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>المورد</translation>
    </message>
    <message>
        <source>The %ld entries it already made stay as they are.</source>
        <translation>تبقى القيود الـ%ld التي أنشأها كما هي.</translation>
    </message>
    <message>
        <source>The %ld it already made stay as they are.</source>
        <translation>تبقى الـ%ld التي أنشأها كما هي.</translation>
    </message>
    <message>
        <source>The amount changes each time</source>
        <translation>يتغير المبلغ في كل مرة</translation>
    </message>
    <message>
        <source>The amount varies, so each one waits as a draft for you to check.</source>
        <translation>المبلغ متغير، لذا ينتظر كل واحد كمسودة لتراجعه.</translation>
    </message>
    <message>
        <source>The entry it already made stays as it is.</source>
        <translation>يبقى القيد الذي أنشأه كما هو.</translation>
    </message>
    <message>
        <source>The one it already made stays as it is.</source>
        <translation>يبقى الذي أنشأه كما هو.</translation>
    </message>
    <message>
        <source>The two accounts must be different to save.</source>
        <translation>يجب أن يختلف الحسابان للحفظ.</translation>
    </message>
    <message>
        <source>Their account or reference</source>
        <translation>رقم حسابهم أو مرجعهم</translation>
    </message>
    <message>
        <source>Then %@, no end</source>
        <translation>ثم %@، بلا نهاية</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>التحويلات</translation>
    </message>
    <message>
        <source>Try another name, account or kind.</source>
        <translation>جرّب اسمًا أو حسابًا أو نوعًا آخر.</translation>
    </message>
    <message>
        <source>Varies</source>
        <translation>متغير</translation>
    </message>
    <message>
        <source>View calendar</source>
        <translation>عرض التقويم</translation>
    </message>
    <message>
        <source>Waits in Bills as a draft.</source>
        <translation>ينتظر في فواتير الموردين كمسودة.</translation>
    </message>
    <message>
        <source>Waits in Invoices as a draft.</source>
        <translation>ينتظر في الفواتير كمسودة.</translation>
    </message>
    <message>
        <source>Waits in Transactions for you to confirm.</source>
        <translation>ينتظر في المعاملات لتأكيده.</translation>
    </message>
    <message>
        <source>Weekly on %@</source>
        <translation>أسبوعيًا يوم %@</translation>
    </message>
    <message>
        <source>Weekly, %@</source>
        <translation>أسبوعيًا، %@</translation>
    </message>
    <message>
        <source>What it makes</source>
        <translation>ما ينشئه</translation>
    </message>
    <message>
        <source>When it’s due</source>
        <translation>عند الاستحقاق</translation>
    </message>
    <message>
        <source>Yearly on %@</source>
        <translation>سنويًا في %@</translation>
    </message>
    <message>
        <source>a customer</source>
        <translation>عميلًا</translation>
    </message>
    <message>
        <source>a line with an account and a price</source>
        <translation>سطرًا بحساب وسعر</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>اسمًا</translation>
    </message>
    <message>
        <source>a supplier</source>
        <translation>موردًا</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>مبلغًا</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>bill %@, draft</source>
        <translation>فاتورة مورد %@، مسودة</translation>
    </message>
    <message>
        <source>bill %@, entered</source>
        <translation>فاتورة مورد %@، مُدخلة</translation>
    </message>
    <message>
        <source>bill %@, entered (posts to the books)</source>
        <translation>فاتورة مورد %@، مُدخلة (تُرحَّل إلى الدفاتر)</translation>
    </message>
    <message>
        <source>bill, draft</source>
        <translation>فاتورة مورد، مسودة</translation>
    </message>
    <message>
        <source>bill, entered</source>
        <translation>فاتورة مورد، مُدخلة</translation>
    </message>
    <message>
        <source>day</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>draft entry</source>
        <translation>مسودة قيد</translation>
    </message>
    <message>
        <source>due %@</source>
        <translation>مستحقة %@</translation>
    </message>
    <message>
        <source>e.g. Office rent</source>
        <translation>مثلًا: إيجار المكتب</translation>
    </message>
    <message>
        <source>e.g. Retainer · Acme</source>
        <translation>مثلًا: أتعاب ثابتة · Acme</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>منتهٍ</translation>
    </message>
    <message>
        <source>from Recurring · %@</source>
        <translation>من المتكررة · %@</translation>
    </message>
    <message>
        <source>how many times</source>
        <translation>كم مرة</translation>
    </message>
    <message>
        <source>how often (1 to 366)</source>
        <translation>كم مرة (من ١ إلى ٣٦٦)</translation>
    </message>
    <message numerus="yes">
        <source>in %ld d</source>
        <translation>
            <numerusform>بعد %ld يوم</numerusform>
            <numerusform>بعد يوم</numerusform>
            <numerusform>بعد يومين</numerusform>
            <numerusform>بعد %ld أيام</numerusform>
            <numerusform>بعد %ld يومًا</numerusform>
            <numerusform>بعد %ld يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>in no total</source>
        <translation>خارج أي إجمالي</translation>
    </message>
    <message>
        <source>invoice %@, draft</source>
        <translation>فاتورة %@، مسودة</translation>
    </message>
    <message>
        <source>invoice %@, issued</source>
        <translation>فاتورة %@، مُصدرة</translation>
    </message>
    <message>
        <source>invoice %@, issued (posts to the books)</source>
        <translation>فاتورة %@، مُصدرة (تُرحَّل إلى الدفاتر)</translation>
    </message>
    <message>
        <source>invoice, draft</source>
        <translation>فاتورة، مسودة</translation>
    </message>
    <message>
        <source>invoice, issued</source>
        <translation>فاتورة، مُصدرة</translation>
    </message>
    <message>
        <source>last</source>
        <translation>الأخير</translation>
    </message>
    <message>
        <source>last amount</source>
        <translation>آخر مبلغ</translation>
    </message>
    <message>
        <source>last, %@ of %ld</source>
        <translation>الأخير، %@ من %ld</translation>
    </message>
    <message>
        <source>made %ld</source>
        <translation>أنشأ %ld</translation>
    </message>
    <message>
        <source>makes a bill and enters it</source>
        <translation>ينشئ فاتورة مورد ويدخلها</translation>
    </message>
    <message>
        <source>makes a draft bill for you</source>
        <translation>ينشئ لك مسودة فاتورة مورد</translation>
    </message>
    <message>
        <source>makes a draft invoice for you</source>
        <translation>ينشئ لك مسودة فاتورة</translation>
    </message>
    <message>
        <source>makes an invoice and issues it</source>
        <translation>ينشئ فاتورة ويصدرها</translation>
    </message>
    <message>
        <source>mo</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>months</source>
        <translation>أشهر</translation>
    </message>
    <message>
        <source>moved from %@</source>
        <translation>نُقل من %@</translation>
    </message>
    <message>
        <source>not in money in or out</source>
        <translation>ليس في الوارد ولا الصادر</translation>
    </message>
    <message>
        <source>on</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>في</translation>
    </message>
    <message>
        <source>only a reminder</source>
        <translation>تذكير فقط</translation>
    </message>
    <message>
        <source>records itself</source>
        <translation>يسجل نفسه</translation>
    </message>
    <message>
        <source>reminder only</source>
        <translation>تذكير فقط</translation>
    </message>
    <message>
        <source>the account it’s for</source>
        <translation>الحساب المخصص له</translation>
    </message>
    <message>
        <source>the account it’s paid from</source>
        <translation>الحساب المدفوع منه</translation>
    </message>
    <message>
        <source>the exchange rate</source>
        <translation>سعر الصرف</translation>
    </message>
    <message>
        <source>times</source>
        <translation>مرات</translation>
    </message>
    <message>
        <source>used for each run</source>
        <translation>يُستخدم لكل تشغيل</translation>
    </message>
    <message>
        <source>waits as a draft for you</source>
        <translation>ينتظر كمسودة لك</translation>
    </message>
    <message>
        <source>was %@</source>
        <translation>كان %@</translation>
    </message>
    <message>
        <source>week</source>
        <translation>أسبوع</translation>
    </message>
    <message>
        <source>weekend: Friday before</source>
        <translation>عطلة نهاية الأسبوع: الجمعة السابقة</translation>
    </message>
    <message>
        <source>weekend: Monday after</source>
        <translation>عطلة نهاية الأسبوع: الاثنين التالي</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>أسابيع</translation>
    </message>
    <message>
        <source>year</source>
        <translation>سنة</translation>
    </message>
    <message>
        <source>years</source>
        <translation>سنوات</translation>
    </message>
    <message>
        <source>“%@” changed while you were editing it</source>
        <translation>تغيّر «%@» أثناء تعديلك له</translation>
    </message>
    <message>
        <source>“%@” left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>غادر «%@» الدفاتر بعد فتح هذا المحرر. الحفظ يعيد ما كتبته هنا.</translation>
    </message>
    <message>
        <source>“%@” posts now, as its item is set to record it.</source>
        <translation>يُرحَّل «%@» الآن، لأن عنصره مضبوط على التسجيل.</translation>
    </message>
    <message>
        <source>“%@” was removed while you were editing it</source>
        <translation>أُزيل «%@» أثناء تعديلك له</translation>
    </message>
    <message>
        <source>… last %@ · %ld runs</source>
        <translation>… الأخير %@ · %ld تشغيلات</translation>
    </message>
    <message>
        <source>%1$@ · due %2$@</source>
        <translation>%1$@ · مستحق %2$@</translation>
    </message>
    <message>
        <source>%@ in the period</source>
        <translation>%@ في الفترة</translation>
    </message>
    <message>
        <source>%@ is before your books start (%@), so there is nothing to list yet.</source>
        <translation>%@ قبل بداية دفاترك (%@)، لذا لا يوجد ما يُعرض بعد.</translation>
    </message>
    <message>
        <source>%@ isn’t in this report. Check it before exporting.</source>
        <translation>%@ غير موجود في هذا التقرير. تحقق منه قبل التصدير.</translation>
    </message>
    <message>
        <source>%@ margin</source>
        <translation>هامش %@</translation>
    </message>
    <message>
        <source>%@ to date</source>
        <translation>%@ حتى الآن</translation>
    </message>
    <message>
        <source>%@, in millions</source>
        <translation>%@، بالملايين</translation>
    </message>
    <message>
        <source>%@, in thousands</source>
        <translation>%@، بالآلاف</translation>
    </message>
    <message>
        <source>%@: none</source>
        <translation>%@: لا شيء</translation>
    </message>
    <message numerus="yes">
        <source>%ld months</source>
        <translation>
            <numerusform>%ld شهر</numerusform>
            <numerusform>شهر واحد</numerusform>
            <numerusform>شهران</numerusform>
            <numerusform>%ld أشهر</numerusform>
            <numerusform>%ld شهرًا</numerusform>
            <numerusform>%ld شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quarters</source>
        <translation>
            <numerusform>%ld ربع</numerusform>
            <numerusform>ربع واحد</numerusform>
            <numerusform>ربعان</numerusform>
            <numerusform>%ld أرباع</numerusform>
            <numerusform>%ld ربعًا</numerusform>
            <numerusform>%ld ربع</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>شهر واحد</translation>
    </message>
    <message>
        <source>A % is left blank when the base is zero or the result changes sign.</source>
        <translation>تُترك النسبة فارغة عندما يكون الأساس صفرًا أو تتغير إشارة النتيجة.</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are hidden.</source>
        <translation>تُخفى الحسابات التي لا حركة لها في الفترة.</translation>
    </message>
    <message>
        <source>Accrual basis</source>
        <translation>أساس الاستحقاق</translation>
    </message>
    <message>
        <source>Aging lists what customers owe you and what you owe suppliers, once invoices or bills are issued.</source>
        <translation>يعرض تقرير أعمار الذمم ما يدين به العملاء لك وما تدين به للموردين بمجرد إصدار الفواتير أو إدخال فواتير الموردين.</translation>
    </message>
    <message>
        <source>Analyse with %@</source>
        <translation>حلّل باستخدام %@</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>متوسط التكلفة</translation>
    </message>
    <message>
        <source>Average cost [per unit]</source>
        <translation>متوسط التكلفة</translation>
    </message>
    <message>
        <source>Balance-sheet accounts at their balance; income and expenses for this fiscal year.</source>
        <translation>حسابات الميزانية بأرصدتها؛ والإيرادات والمصروفات لهذه السنة المالية.</translation>
    </message>
    <message>
        <source>Balanced · assets = liabilities + equity</source>
        <translation>متوازن · الأصول = الخصوم + حقوق الملكية</translation>
    </message>
    <message>
        <source>Balanced · debits = credits</source>
        <translation>متوازن · المدين = الدائن</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation>أفضل شهر</translation>
    </message>
    <message>
        <source>Best quarter</source>
        <translation>أفضل ربع</translation>
    </message>
    <message>
        <source>By age</source>
        <translation>حسب العمر</translation>
    </message>
    <message>
        <source>By invoice date</source>
        <translation>حسب تاريخ الفاتورة</translation>
    </message>
    <message>
        <source>Cash basis</source>
        <translation>الأساس النقدي</translation>
    </message>
    <message>
        <source>Cash basis is worked out for this report from the same entries: invoices and bills count when paid, in proportion to what was paid. Nothing in the books changes.</source>
        <translation>يُحسب الأساس النقدي لهذا التقرير من القيود نفسها: تُحتسب الفواتير وفواتير الموردين عند سدادها بنسبة ما دُفع. لا يتغير شيء في الدفاتر.</translation>
    </message>
    <message>
        <source>Cash basis · income when it is received, expenses when they are paid</source>
        <translation>الأساس النقدي · الإيرادات عند قبضها والمصروفات عند دفعها</translation>
    </message>
    <message>
        <source>Cash flow fills in once money moves in a bank or cash account.</source>
        <translation>يمتلئ التدفق النقدي بمجرد تحرك الأموال في حساب بنكي أو نقدي.</translation>
    </message>
    <message>
        <source>Cash on %@</source>
        <translation>النقد في %@</translation>
    </message>
    <message>
        <source>Choose another model</source>
        <translation>اختر نموذجًا آخر</translation>
    </message>
    <message>
        <source>Closing [report]</source>
        <translation>الرصيد الختامي</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>حالي</translation>
    </message>
    <message>
        <source>Customer · invoice</source>
        <translation>العميل · الفاتورة</translation>
    </message>
    <message>
        <source>Differs from %@ by %@</source>
        <translation>يختلف عن %@ بمقدار %@</translation>
    </message>
    <message>
        <source>Drafted by %@ from this report’s figures · %@</source>
        <translation>صاغه %@ من أرقام هذا التقرير · %@</translation>
    </message>
    <message>
        <source>Each invoice under its customer or vendor.</source>
        <translation>كل فاتورة تحت عميلها أو موردها.</translation>
    </message>
    <message>
        <source>End of last year [report]</source>
        <translation>نهاية العام الماضي</translation>
    </message>
    <message>
        <source>End of previous month</source>
        <translation>نهاية الشهر السابق</translation>
    </message>
    <message>
        <source>Expenses paid</source>
        <translation>المصروفات المدفوعة</translation>
    </message>
    <message>
        <source>FY %@</source>
        <translation>السنة المالية %@</translation>
    </message>
    <message>
        <source>FY %@ [in a sentence]</source>
        <translation>السنة المالية %@</translation>
    </message>
    <message>
        <source>Figures up to %@ are final (books closed through that day); later ones can still change.</source>
        <translation>الأرقام حتى %@ نهائية (الدفاتر مقفلة حتى ذلك اليوم)؛ وما بعدها قد يتغير.</translation>
    </message>
    <message>
        <source>Final [report]</source>
        <translation>نهائي</translation>
    </message>
    <message>
        <source>Full [amounts]</source>
        <translation>كاملة</translation>
    </message>
    <message>
        <source>Go to %@</source>
        <translation>انتقل إلى %@</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>الدخل الإجمالي</translation>
    </message>
    <message>
        <source>In millions</source>
        <translation>بالملايين</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>في الفترة</translation>
    </message>
    <message>
        <source>In thousands</source>
        <translation>بالآلاف</translation>
    </message>
    <message>
        <source>Income received</source>
        <translation>الإيرادات المقبوضة</translation>
    </message>
    <message>
        <source>Income, net</source>
        <translation>صافي دخل الاستثمار</translation>
    </message>
    <message>
        <source>Indirect method</source>
        <translation>الطريقة غير المباشرة</translation>
    </message>
    <message>
        <source>Investments differ from your holdings by %@</source>
        <translation>تختلف الاستثمارات عن حيازاتك بمقدار %@</translation>
    </message>
    <message>
        <source>Matches %@</source>
        <translation>يطابق %@</translation>
    </message>
    <message>
        <source>Matches %@ · %@</source>
        <translation>يطابق %@ · %@</translation>
    </message>
    <message>
        <source>Matches the banks</source>
        <translation>يطابق البنوك</translation>
    </message>
    <message>
        <source>Monthly average</source>
        <translation>المتوسط الشهري</translation>
    </message>
    <message>
        <source>Months [report]</source>
        <translation>أشهر</translation>
    </message>
    <message>
        <source>Months before your books start (%@) are left out.</source>
        <translation>تُستبعد الأشهر التي تسبق بداية دفاترك (%@).</translation>
    </message>
    <message>
        <source>Entries dated before your books start (%@) count in the opening balances, not in this report: %@.</source>
        <translation>القيود المؤرخة قبل بداية دفاترك (%@) تُحتسب ضمن الأرصدة الافتتاحية، لا في هذا التقرير: %@.</translation>
    </message>
    <message>
        <source>Movement [report]</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>صافي الدخل</translation>
    </message>
    <message>
        <source>Net income · cash</source>
        <translation>صافي الدخل · نقدي</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>الخطوات التالية</translation>
    </message>
    <message>
        <source>Nothing sold or earned on investments yet.</source>
        <translation>لم يُبع أو يُكسب شيء من الاستثمارات بعد.</translation>
    </message>
    <message>
        <source>Off by %@ against the banks</source>
        <translation>فرق %@ مقابل البنوك</translation>
    </message>
    <message>
        <source>Off by %@ · assets differ from liabilities + equity</source>
        <translation>فرق %@ · الأصول تختلف عن الخصوم + حقوق الملكية</translation>
    </message>
    <message>
        <source>Off by %@ · debits and credits differ</source>
        <translation>فرق %@ · المدين والدائن مختلفان</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>الأقدم أولًا</translation>
    </message>
    <message>
        <source>One row per customer or vendor.</source>
        <translation>صف واحد لكل عميل أو مورد.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@ with your key. No tools, no other data from your books.</source>
        <translation>أرقام هذا التقرير وفترته فقط، تُرسل إلى %@ بمفتاحك. لا أدوات ولا بيانات أخرى من دفاترك.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, through the %@ app on this computer and your own account. No tools, no other data from your books. Kelvo never uploads anything itself.</source>
        <translation>أرقام هذا التقرير وفترته فقط، عبر تطبيق %@ على هذا الحاسوب وحسابك الخاص. لا أدوات ولا بيانات أخرى من دفاترك. Kelvo لا يرفع أي شيء بنفسه.</translation>
    </message>
    <message>
        <source>Opening [report]</source>
        <translation>الرصيد الافتتاحي</translation>
    </message>
    <message>
        <source>Over %@</source>
        <translation>أكثر من %@</translation>
    </message>
    <message>
        <source>Over %@ days</source>
        <translation>أكثر من %@ يومًا</translation>
    </message>
    <message>
        <source>Over %@ months</source>
        <translation>أكثر من %@ أشهر</translation>
    </message>
    <message>
        <source>Over 1 month</source>
        <translation>أكثر من شهر</translation>
    </message>
    <message>
        <source>Owed to you</source>
        <translation>مستحق لك</translation>
    </message>
    <message>
        <source>Partly final</source>
        <translation>نهائي جزئيًا</translation>
    </message>
    <message>
        <source>Payables aging</source>
        <translation>أعمار الذمم الدائنة</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>الفترة السابقة</translation>
    </message>
    <message>
        <source>Profit &amp; loss fills in as soon as you record income or an expense. Record a transaction, create an invoice, or import a bank statement.</source>
        <translation>تمتلئ قائمة الدخل بمجرد تسجيل إيراد أو مصروف. سجّل معاملة أو أنشئ فاتورة أو استورد كشف حساب بنكي.</translation>
    </message>
    <message>
        <source>Profit and loss</source>
        <translation>قائمة الدخل</translation>
    </message>
    <message>
        <source>Q%@ %@</source>
        <translation>ر%@ %@</translation>
    </message>
    <message>
        <source>Quarterly average</source>
        <translation>المتوسط الفصلي</translation>
    </message>
    <message>
        <source>Quarters [report]</source>
        <translation>أرباع</translation>
    </message>
    <message>
        <source>Realized gains</source>
        <translation>الأرباح/الخسائر المحققة</translation>
    </message>
    <message>
        <source>Realized gains and investment income</source>
        <translation>الأرباح/الخسائر المحققة ودخل الاستثمار</translation>
    </message>
    <message>
        <source>Receivables aging</source>
        <translation>أعمار الذمم المدينة</translation>
    </message>
    <message>
        <source>Same period last year</source>
        <translation>نفس الفترة من العام الماضي</translation>
    </message>
    <message>
        <source>Show this account’s entries</source>
        <translation>اعرض قيود هذا الحساب</translation>
    </message>
    <message>
        <source>Since fiscal year start</source>
        <translation>منذ بداية السنة المالية</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>Supplier · bill</source>
        <translation>المورد · فاتورة المورّد</translation>
    </message>
    <message>
        <source>Tax withheld</source>
        <translation>الضريبة المقتطعة</translation>
    </message>
    <message>
        <source>The balance sheet fills in as soon as you record an opening balance or a transaction.</source>
        <translation>تمتلئ الميزانية العمومية بمجرد تسجيل رصيد افتتاحي أو معاملة.</translation>
    </message>
    <message>
        <source>The books are closed for this whole period</source>
        <translation>الدفاتر مقفلة لكامل هذه الفترة</translation>
    </message>
    <message>
        <source>The books are closed through %@, so these figures are final. Reopen in Settings › Fiscal year &amp; closing.</source>
        <translation>الدفاتر مقفلة حتى %@، لذا هذه الأرقام نهائية. أعد فتحها من الإعدادات ← السنة المالية والإقفال.</translation>
    </message>
    <message>
        <source>The columns read %@.</source>
        <translation>الأعمدة هي %@.</translation>
    </message>
    <message>
        <source>The trial balance lists every account once something is posted.</source>
        <translation>يعرض ميزان المراجعة كل الحسابات بمجرد ترحيل أي شيء.</translation>
    </message>
    <message>
        <source>Unpaid bills</source>
        <translation>فواتير الموردين غير المدفوعة</translation>
    </message>
    <message>
        <source>Unrealized gains (holdings not sold) are on the Balance sheet and in Profit &amp; loss, not here.</source>
        <translation>الأرباح/الخسائر غير المحققة (الحيازات غير المبيعة) تظهر في الميزانية العمومية وقائمة الدخل، لا هنا.</translation>
    </message>
    <message>
        <source>Up to 1 month</source>
        <translation>حتى شهر واحد</translation>
    </message>
    <message>
        <source>Use %@ instead</source>
        <translation>استخدم %@ بدلًا من ذلك</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>للمتابعة</translation>
    </message>
    <message>
        <source>Weakest month</source>
        <translation>أضعف شهر</translation>
    </message>
    <message>
        <source>Weakest quarter</source>
        <translation>أضعف ربع</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>ما الذي تغير</translation>
    </message>
    <message>
        <source>Years [report]</source>
        <translation>سنوات</translation>
    </message>
    <message>
        <source>Years are your fiscal year (from %@)</source>
        <translation>السنوات هي سنتك المالية (من %@)</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>مستحق عليك</translation>
    </message>
    <message>
        <source>Your figures are already short: thousands would round them away.</source>
        <translation>أرقامك صغيرة أصلًا: الآلاف ستقربها إلى لا شيء.</translation>
    </message>
    <message>
        <source>accounts with no activity are hidden (View)</source>
        <translation>الحسابات بلا حركة مخفية (عرض)</translation>
    </message>
    <message>
        <source>accrual basis: %@</source>
        <translation>أساس الاستحقاق: %@</translation>
    </message>
    <message>
        <source>aged by invoice date in %@</source>
        <translation>الأعمار حسب تاريخ الفاتورة في %@</translation>
    </message>
    <message>
        <source>balance-sheet accounts at their balance; income and expenses for the fiscal year from %@</source>
        <translation>حسابات الميزانية بأرصدتها؛ والإيرادات والمصروفات للسنة المالية من %@</translation>
    </message>
    <message>
        <source>bank and cash accounts %@</source>
        <translation>الحسابات البنكية والنقدية %@</translation>
    </message>
    <message>
        <source>by due date</source>
        <translation>حسب تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>compared with %@</source>
        <translation>مقارنة بـ %@</translation>
    </message>
    <message>
        <source>edited by you</source>
        <translation>عدّلته أنت</translation>
    </message>
    <message>
        <source>equals total assets</source>
        <translation>يساوي إجمالي الأصول</translation>
    </message>
    <message>
        <source>fiscal year from %@</source>
        <translation>السنة المالية من %@</translation>
    </message>
    <message>
        <source>lateness counts from the due date</source>
        <translation>يُحسب التأخير من تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>nothing sold in %@</source>
        <translation>لم يُبع شيء في %@</translation>
    </message>
    <message>
        <source>one row per customer or vendor (View › Show invoices for the detail)</source>
        <translation>صف لكل عميل أو مورد (عرض ← إظهار الفواتير للتفاصيل)</translation>
    </message>
    <message>
        <source>overpayments and credits are listed apart</source>
        <translation>المدفوعات الزائدة والأرصدة الدائنة مدرجة منفصلة</translation>
    </message>
    <message>
        <source>unrealized gains are on the Balance sheet and in Profit and loss</source>
        <translation>الأرباح/الخسائر غير المحققة في الميزانية العمومية وقائمة الدخل</translation>
    </message>
    <message>
        <source>— %@ is before your books start (%@), so there’s nothing to compare with yet.</source>
        <translation>— %@ قبل بداية دفاترك (%@)، لذا لا يوجد ما يُقارن به بعد.</translation>
    </message>
    <message>
        <source>Accrual</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <source>Age by</source>
        <translation>العمر حسب</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>المبالغ</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>حلّل</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>الأساس</translation>
    </message>
    <message>
        <source>Before your books start</source>
        <translation>قبل بداية دفاترك</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>النقد</translation>
    </message>
    <message>
        <source>Click a line to open its entry</source>
        <translation>انقر سطرًا لفتح قيده</translation>
    </message>
    <message>
        <source>Earlier columns</source>
        <translation>أعمدة سابقة</translation>
    </message>
    <message>
        <source>Fiscal year &amp; closing</source>
        <translation>السنة المالية والإقفال</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>استيراد كشف حساب</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>تاريخ الفاتورة</translation>
    </message>
    <message>
        <source>Later columns</source>
        <translation>أعمدة لاحقة</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>لا قيود في هذه الفترة.</translation>
    </message>
    <message>
        <source>Nothing posted yet</source>
        <translation>لم يُرحَّل شيء بعد</translation>
    </message>
    <message>
        <source>Open in General ledger</source>
        <translation>افتح في دفتر الأستاذ العام</translation>
    </message>
    <message>
        <source>Show account codes</source>
        <translation>إظهار رموز الحسابات</translation>
    </message>
    <message>
        <source>Show accounts with no activity</source>
        <translation>إظهار الحسابات بلا حركة</translation>
    </message>
    <message>
        <source>Show invoices</source>
        <translation>إظهار الفواتير</translation>
    </message>
    <message>
        <source>credit</source>
        <translation>دائن</translation>
    </message>
    <message>
        <source>%@ by %@</source>
        <translation>%@ بحلول %@</translation>
    </message>
    <message>
        <source>%@ · overdue</source>
        <translation>%@ · متأخرة</translation>
    </message>
    <message numerus="yes">
        <source>%ld items · all booked</source>
        <translation>
            <numerusform>%ld عنصر · مسجّل</numerusform>
            <numerusform>عنصر واحد · مسجّل</numerusform>
            <numerusform>عنصران · كلاهما مسجّل</numerusform>
            <numerusform>%ld عناصر · كلها مسجّلة</numerusform>
            <numerusform>%ld عنصرًا · كلها مسجّلة</numerusform>
            <numerusform>%ld عنصر · كلها مسجّلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue · %@</source>
        <translation>
            <numerusform>%ld متأخرة · %@</numerusform>
            <numerusform>واحدة متأخرة · %2$@</numerusform>
            <numerusform>اثنتان متأخرتان · %2$@</numerusform>
            <numerusform>%ld متأخرة · %@</numerusform>
            <numerusform>%ld متأخرة · %@</numerusform>
            <numerusform>%ld متأخرة · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items due</source>
        <translation>
            <numerusform>%ld عنصر متكرر مستحق</numerusform>
            <numerusform>عنصر متكرر واحد مستحق</numerusform>
            <numerusform>عنصران متكرران مستحقان</numerusform>
            <numerusform>%ld عناصر متكررة مستحقة</numerusform>
            <numerusform>%ld عنصرًا متكررًا مستحقًا</numerusform>
            <numerusform>%ld عنصر متكرر مستحق</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to today</source>
        <translation>العودة إلى اليوم</translation>
    </message>
    <message>
        <source>Cash after</source>
        <translation>النقد بعدها</translation>
    </message>
    <message>
        <source>Cash at end of day</source>
        <translation>النقد في نهاية اليوم</translation>
    </message>
    <message>
        <source>Cash at end, %@</source>
        <translation>النقد في النهاية، %@</translation>
    </message>
    <message>
        <source>Cash today</source>
        <translation>النقد اليوم</translation>
    </message>
    <message>
        <source>Cash today · %@</source>
        <translation>النقد اليوم · %@</translation>
    </message>
    <message>
        <source>Click to see the list</source>
        <translation>انقر لعرض القائمة</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>القادم</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts</source>
        <translation>
            <numerusform>إنشاء %ld مسودة</numerusform>
            <numerusform>إنشاء مسودة واحدة</numerusform>
            <numerusform>إنشاء مسودتين</numerusform>
            <numerusform>إنشاء %ld مسودات</numerusform>
            <numerusform>إنشاء %ld مسودةً</numerusform>
            <numerusform>إنشاء %ld مسودة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts for recurring items due by today?</source>
        <translation>
            <numerusform>هل تريد إنشاء %ld مسودة للعناصر المتكررة المستحقة حتى اليوم؟</numerusform>
            <numerusform>هل تريد إنشاء مسودة واحدة للعناصر المتكررة المستحقة حتى اليوم؟</numerusform>
            <numerusform>هل تريد إنشاء مسودتين للعناصر المتكررة المستحقة حتى اليوم؟</numerusform>
            <numerusform>هل تريد إنشاء %ld مسودات للعناصر المتكررة المستحقة حتى اليوم؟</numerusform>
            <numerusform>هل تريد إنشاء %ld مسودةً للعناصر المتكررة المستحقة حتى اليوم؟</numerusform>
            <numerusform>هل تريد إنشاء %ld مسودة للعناصر المتكررة المستحقة حتى اليوم؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Create drafts…</source>
        <translation>إنشاء مسودات…</translation>
    </message>
    <message>
        <source>Draft entry · doesn’t move cash</source>
        <translation>قيد مسودة · لا يحرّك النقد</translation>
    </message>
    <message>
        <source>Draft · not cash</source>
        <translation>مسودة · ليست نقدًا</translation>
    </message>
    <message>
        <source>Draft, not cash · %@</source>
        <translation>مسودة، ليست نقدًا · %@</translation>
    </message>
    <message>
        <source>Due · invoice or bill</source>
        <translation>مستحق · فاتورة أو فاتورة مورّد</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>متوقع</translation>
    </message>
    <message>
        <source>Expected in</source>
        <translation>الوارد المتوقع</translation>
    </message>
    <message>
        <source>Expected out</source>
        <translation>الصادر المتوقع</translation>
    </message>
    <message>
        <source>Investments · expected, from last year</source>
        <translation>الاستثمارات · متوقع، من العام الماضي</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>البند</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>أدنى نقطة</translation>
    </message>
    <message>
        <source>New on %@</source>
        <translation>جديد في %@</translation>
    </message>
    <message>
        <source>New transaction on %@</source>
        <translation>معاملة جديدة في %@</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>الأيام الـ ١٤ القادمة</translation>
    </message>
    <message>
        <source>Nothing booked or scheduled this month.</source>
        <translation>لا شيء مسجّل أو مجدول هذا الشهر.</translation>
    </message>
    <message>
        <source>Nothing due in the next two weeks.</source>
        <translation>لا شيء مستحق في الأسبوعين القادمين.</translation>
    </message>
    <message>
        <source>Nothing in %@</source>
        <translation>لا شيء في %@</translation>
    </message>
    <message>
        <source>Nothing is booked or scheduled this month.</source>
        <translation>لا شيء مسجّل أو مجدول هذا الشهر.</translation>
    </message>
    <message>
        <source>Nothing on this day</source>
        <translation>لا شيء في هذا اليوم</translation>
    </message>
    <message>
        <source>Open in Taxes</source>
        <translation>فتح في الضرائب</translation>
    </message>
    <message>
        <source>Overdue invoices and non-cash drafts aren’t counted</source>
        <translation>لا تُحتسب الفواتير المتأخرة والمسودات غير النقدية</translation>
    </message>
    <message>
        <source>Overdue items and drafts don’t change “Cash after” until they’re paid or posted.</source>
        <translation>لا تغيّر البنود المتأخرة والمسودات «النقد بعدها» حتى تُدفع أو تُرحَّل.</translation>
    </message>
    <message>
        <source>Planned · recurring</source>
        <translation>مخطط · متكرر</translation>
    </message>
    <message>
        <source>Projected %@</source>
        <translation>المتوقع %@</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Record payment…</source>
        <translation>تسجيل دفعة…</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>تسجيل…</translation>
    </message>
    <message>
        <source>Review drafts</source>
        <translation>مراجعة المسودات</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Showing drafts that move no cash</source>
        <translation>عرض المسودات التي لا تحرّك النقد</translation>
    </message>
    <message>
        <source>Showing overdue items</source>
        <translation>عرض البنود المتأخرة</translation>
    </message>
    <message>
        <source>Tax deadline</source>
        <translation>موعد الضريبة</translation>
    </message>
    <message>
        <source>Tax deadline · %@</source>
        <translation>موعد الضريبة · %@</translation>
    </message>
    <message>
        <source>These books start in %@, so there’s nothing booked or scheduled this month.</source>
        <translation>تبدأ هذه الدفاتر في %@، لذلك لا شيء مسجّل أو مجدول هذا الشهر.</translation>
    </message>
    <message>
        <source>Today is %@</source>
        <translation>اليوم هو %@</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>محدّث</translation>
    </message>
    <message>
        <source>Week of %@ – %@</source>
        <translation>أسبوع %@ – %@</translation>
    </message>
    <message>
        <source>Week · cash</source>
        <translation>الأسبوع · النقد</translation>
    </message>
    <message>
        <source>and %ld more</source>
        <translation>و%ld أخرى</translation>
    </message>
    <message>
        <source>bill</source>
        <translation>فاتورة مورّد</translation>
    </message>
    <message>
        <source>booked net</source>
        <translation>الصافي المسجّل</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>قسيمة</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>أرباح موزعة</translation>
    </message>
    <message>
        <source>half-year interest</source>
        <translation>فائدة نصف سنوية</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>فائدة</translation>
    </message>
    <message>
        <source>matures</source>
        <translation>يستحق</translation>
    </message>
    <message>
        <source>paid back</source>
        <translation>مسدَّد</translation>
    </message>
    <message>
        <source>%@ entered</source>
        <translation>تم إدخال %@</translation>
    </message>
    <message>
        <source>%@ issued</source>
        <translation>تم إصدار %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts are dated on or before then. They can’t be posted after closing.</source>
        <translation>
            <numerusform>هناك %ld مسودة مؤرخة في ذلك اليوم أو قبله. لا يمكن ترحيلها بعد الإقفال.</numerusform>
            <numerusform>هناك مسودة واحدة مؤرخة في ذلك اليوم أو قبله. لا يمكن ترحيلها بعد الإقفال.</numerusform>
            <numerusform>هناك مسودتان مؤرختان في ذلك اليوم أو قبله. لا يمكن ترحيلهما بعد الإقفال.</numerusform>
            <numerusform>هناك %ld مسودات مؤرخة في ذلك اليوم أو قبله. لا يمكن ترحيلها بعد الإقفال.</numerusform>
            <numerusform>هناك %ld مسودةً مؤرخة في ذلك اليوم أو قبله. لا يمكن ترحيلها بعد الإقفال.</numerusform>
            <numerusform>هناك %ld مسودة مؤرخة في ذلك اليوم أو قبله. لا يمكن ترحيلها بعد الإقفال.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld contacts</source>
        <translation>%ld من %ld جهة اتصال</translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue</source>
        <translation>
            <numerusform>%ld متأخرة</numerusform>
            <numerusform>واحدة متأخرة</numerusform>
            <numerusform>اثنتان متأخرتان</numerusform>
            <numerusform>%ld متأخرة</numerusform>
            <numerusform>%ld متأخرة</numerusform>
            <numerusform>%ld متأخرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld prices are older than %@</source>
        <translation>
            <numerusform>%ld سعر أقدم من %@</numerusform>
            <numerusform>سعر واحد أقدم من %2$@</numerusform>
            <numerusform>سعران أقدم من %2$@</numerusform>
            <numerusform>%ld أسعار أقدم من %@</numerusform>
            <numerusform>%ld سعرًا أقدم من %@</numerusform>
            <numerusform>%ld سعر أقدم من %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1–30 days</source>
        <translation>١–٣٠ يومًا</translation>
    </message>
    <message>
        <source>31–60 days</source>
        <translation>٣١–٦٠ يومًا</translation>
    </message>
    <message>
        <source>61–90 days</source>
        <translation>٦١–٩٠ يومًا</translation>
    </message>
    <message>
        <source>Add customers and vendors to tag entries, invoices and bills.</source>
        <translation>أضف العملاء والموردين لربطهم بالقيود والفواتير وفواتير الموردين.</translation>
    </message>
    <message>
        <source>Archived contacts leave the lists and pickers. Their history stays in the books, and Restore brings them back.</source>
        <translation>تختفي جهات الاتصال المؤرشفة من القوائم ومحددات الاختيار. يبقى سجلها في الدفاتر، ويعيدها زر الاستعادة.</translation>
    </message>
    <message>
        <source>Avg. days to pay</source>
        <translation>متوسط أيام الدفع</translation>
    </message>
    <message>
        <source>Billed this year</source>
        <translation>مشتريات هذا العام</translation>
    </message>
    <message>
        <source>Close through</source>
        <translation>الإقفال حتى</translation>
    </message>
    <message>
        <source>Closed through %@.</source>
        <translation>مقفلة حتى %@.</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>الشخص المسؤول</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>تعذّرت إعادة الفتح</translation>
    </message>
    <message>
        <source>Customer and vendor</source>
        <translation>عميل ومورّد</translation>
    </message>
    <message>
        <source>Customer since %@</source>
        <translation>عميل منذ %@</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>العملاء</translation>
    </message>
    <message>
        <source>Customers owe you</source>
        <translation>مستحق لك من العملاء</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Days until due. Sets the due date on new documents.</source>
        <translation>عدد الأيام حتى الاستحقاق. يحدد تاريخ استحقاق المستندات الجديدة.</translation>
    </message>
    <message>
        <source>Default currency</source>
        <translation>العملة الافتراضية</translation>
    </message>
    <message>
        <source>Default · %@</source>
        <translation>الافتراضي · %@</translation>
    </message>
    <message>
        <source>Document language</source>
        <translation>لغة المستند</translation>
    </message>
    <message>
        <source>Edit tax code</source>
        <translation>تعديل رمز الضريبة</translation>
    </message>
    <message>
        <source>Every digit is kept.</source>
        <translation>تُحفظ كل الأرقام.</translation>
    </message>
    <message>
        <source>Everything after the opening balances can be changed again, by you and by agents. Close them again when you’re done.</source>
        <translation>يمكن تعديل كل ما بعد الأرصدة الافتتاحية مجددًا، منك ومن الوكلاء. أقفلها مرة أخرى عندما تنتهي.</translation>
    </message>
    <message>
        <source>Exempt [tax kind]</source>
        <translation>معفى</translation>
    </message>
    <message>
        <source>Exempt codes post nowhere</source>
        <translation>الرموز المعفاة لا تُرحّل إلى أي حساب</translation>
    </message>
    <message>
        <source>Exempt sales are listed on sales returns; nothing is owed on them.</source>
        <translation>تُدرج المبيعات المعفاة في إقرارات المبيعات، ولا يُستحق عنها شيء.</translation>
    </message>
    <message>
        <source>Has open balance</source>
        <translation>لديه رصيد مفتوح</translation>
    </message>
    <message>
        <source>Hidden from lists and pickers. Its history stays in the books.</source>
        <translation>مخفي من القوائم ومحددات الاختيار. يبقى سجله في الدفاتر.</translation>
    </message>
    <message>
        <source>Holdings at market are at their %@ prices.</source>
        <translation>الحيازات المقيّمة بالقيمة السوقية مقيّمة بأسعار %@.</translation>
    </message>
    <message>
        <source>Invoiced this year</source>
        <translation>المفوتر هذا العام</translation>
    </message>
    <message>
        <source>Invoices, payments and credits in the period, with what’s still open. Send it to chase payment.</source>
        <translation>الفواتير والدفعات والإشعارات الدائنة في الفترة، مع ما زال مفتوحًا. أرسله للمطالبة بالدفع.</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>آخر نشاط</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed.</source>
        <translation>تبدأ الفواتير الجديدة لـ %@ باللغة %@ وبعملة %@، وتُكتب المبالغ %@. يمكن تغيير كل فاتورة.</translation>
    </message>
    <message>
        <source>New tax code</source>
        <translation>رمز ضريبة جديد</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>بلا حساب</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>لا توجد جهات اتصال بعد</translation>
    </message>
    <message>
        <source>No email or phone yet</source>
        <translation>لا بريد إلكتروني أو هاتف بعد</translation>
    </message>
    <message>
        <source>No return to file</source>
        <translation>لا إقرار لتقديمه</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>Not tracked</source>
        <translation>غير متابَع</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be changed, by you or by any AI agent. Reports up to then become Final. No entry is posted and no money moves. Reopen undoes it.</source>
        <translation>لن يمكن تغيير أي شيء في ذلك اليوم أو قبله، لا منك ولا من أي وكيل ذكاء اصطناعي. تصبح التقارير حتى ذلك التاريخ نهائية. لا يُرحّل أي قيد ولا تتحرك أي أموال. تلغي إعادة الفتح ذلك.</translation>
    </message>
    <message>
        <source>Open balance</source>
        <translation>الرصيد المفتوح</translation>
    </message>
    <message>
        <source>Open: nothing is locked.</source>
        <translation>مفتوح: لا شيء مقفل.</translation>
    </message>
    <message>
        <source>Open: only the opening balances on %@ are locked.</source>
        <translation>مفتوح: الأرصدة الافتتاحية في %@ فقط مقفلة.</translation>
    </message>
    <message>
        <source>Optional. Printed as “Attn.” under their name on invoices.</source>
        <translation>اختياري. يُطبع بعبارة «عناية» تحت الاسم في الفواتير.</translation>
    </message>
    <message>
        <source>Over 90 days</source>
        <translation>أكثر من ٩٠ يومًا</translation>
    </message>
    <message>
        <source>Owes you</source>
        <translation>مستحق لك</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>مستندات PDF</translation>
    </message>
    <message>
        <source>Paper for this contact</source>
        <translation>مستندات جهة الاتصال هذه</translation>
    </message>
    <message>
        <source>Payment made · %@</source>
        <translation>دفعة مسددة · %@</translation>
    </message>
    <message>
        <source>Payment received · %@</source>
        <translation>دفعة مستلمة · %@</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>Posts to</source>
        <translation>يُرحّل إلى</translation>
    </message>
    <message>
        <source>Purchase [tax kind]</source>
        <translation>مشتريات</translation>
    </message>
    <message>
        <source>Refund paid · %@</source>
        <translation>استرداد مدفوع · %@</translation>
    </message>
    <message>
        <source>Refund received · %@</source>
        <translation>استرداد مستلم · %@</translation>
    </message>
    <message>
        <source>Reopen the books?</source>
        <translation>هل تريد إعادة فتح الدفاتر؟</translation>
    </message>
    <message>
        <source>Return due</source>
        <translation>موعد الإقرار</translation>
    </message>
    <message>
        <source>Revalue investments</source>
        <translation>إعادة تقييم الاستثمارات</translation>
    </message>
    <message>
        <source>Sales [tax kind]</source>
        <translation>مبيعات</translation>
    </message>
    <message>
        <source>Search name, email, phone, tax ID</source>
        <translation>ابحث بالاسم أو البريد أو الهاتف أو الرقم الضريبي</translation>
    </message>
    <message>
        <source>Show drafts</source>
        <translation>عرض المسودات</translation>
    </message>
    <message>
        <source>Statement %@ %@</source>
        <translation>كشف حساب %@ %@</translation>
    </message>
    <message>
        <source>Statement %@ [customer]</source>
        <translation>كشف حساب %@</translation>
    </message>
    <message>
        <source>Statement for %@</source>
        <translation>كشف حساب لـ %@</translation>
    </message>
    <message>
        <source>Statement…</source>
        <translation>كشف حساب…</translation>
    </message>
    <message>
        <source>The deadline (%@ each year) shows on your Calendar.</source>
        <translation>يظهر الموعد النهائي (%@ من كل عام) في التقويم.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each month) shows on your Calendar.</source>
        <translation>يظهر الموعد النهائي (اليوم %@ بعد كل شهر) في التقويم.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each quarter) shows on your Calendar.</source>
        <translation>يظهر الموعد النهائي (اليوم %@ بعد كل ربع) في التقويم.</translation>
    </message>
    <message>
        <source>They still owe you %@.</source>
        <translation>ما زال مستحقًا لك منهم %@.</translation>
    </message>
    <message>
        <source>Try another tab or filter, or clear the search.</source>
        <translation>جرّب تبويبًا أو عامل تصفية آخر، أو امسح البحث.</translation>
    </message>
    <message>
        <source>Try another tab, search or filter.</source>
        <translation>جرّب تبويبًا أو بحثًا أو عامل تصفية آخر.</translation>
    </message>
    <message>
        <source>Use the rates that apply to your business. Tag invoice, bill or payroll lines with this code.</source>
        <translation>استخدم النسب التي تنطبق على عملك. ضع هذا الرمز على بنود الفواتير أو فواتير الموردين أو الرواتب.</translation>
    </message>
    <message>
        <source>Usual account</source>
        <translation>الحساب المعتاد</translation>
    </message>
    <message>
        <source>VAT-11</source>
        <translation>ض.ق.م-15</translation>
    </message>
    <message>
        <source>Vendor since %@</source>
        <translation>مورّد منذ %@</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>الموردون</translation>
    </message>
    <message>
        <source>Withholding [tax kind]</source>
        <translation>استقطاع</translation>
    </message>
    <message>
        <source>You owe vendors</source>
        <translation>مستحق عليك للموردين</translation>
    </message>
    <message>
        <source>You still owe them %@.</source>
        <translation>ما زال مستحقًا عليك لهم %@.</translation>
    </message>
    <message>
        <source>change to book %@</source>
        <translation>تغيير في الدفاتر %@</translation>
    </message>
    <message>
        <source>e.g. Acme Robotics</source>
        <translation>مثلًا: Acme Robotics</translation>
    </message>
    <message>
        <source>e.g. Dana Whitfield, Accounts payable</source>
        <translation>مثلًا: Dana Whitfield، الحسابات الدائنة</translation>
    </message>
    <message>
        <source>e.g. Value added tax</source>
        <translation>مثلًا: ضريبة القيمة المضافة</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>جهة الاتصال هذه</translation>
    </message>
    <message numerus="yes">
        <source>used on %ld lines</source>
        <translation>
            <numerusform>غير مستخدم في أي بند</numerusform>
            <numerusform>مستخدم في بند واحد</numerusform>
            <numerusform>مستخدم في بندين</numerusform>
            <numerusform>مستخدم في %ld بنود</numerusform>
            <numerusform>مستخدم في %ld بندًا</numerusform>
            <numerusform>مستخدم في %ld بند</numerusform>
        </translation>
    </message>
    <message>
        <source>used on 1 line</source>
        <translation>مستخدم في بند واحد</translation>
    </message>
    <message>
        <source>%@ · credit on %@</source>
        <translation>%@ · إشعار دائن على %@</translation>
    </message>
    <message>
        <source>Charges − payments</source>
        <translation>الرسوم − الدفعات</translation>
    </message>
    <message>
        <source>Date · document</source>
        <translation>التاريخ · المستند</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>الرصيد الافتتاحي</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>كشف حساب</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>ما زال مفتوحًا</translation>
    </message>
    <message>
        <source>Assets equal liabilities plus equity</source>
        <translation>الأصول تساوي الخصوم زائد حقوق الملكية</translation>
    </message>
    <message>
        <source>Bought investments</source>
        <translation>استثمارات مشتراة</translation>
    </message>
    <message>
        <source>Cash at the end</source>
        <translation>النقد في النهاية</translation>
    </message>
    <message>
        <source>Cash at the start</source>
        <translation>النقد في البداية</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>التكلفة</translation>
    </message>
    <message>
        <source>Cost of revenue</source>
        <translation>تكلفة الإيرادات</translation>
    </message>
    <message>
        <source>Credits and overpayments</source>
        <translation>الأرصدة الدائنة والمدفوعات الزائدة</translation>
    </message>
    <message>
        <source>Credits from suppliers</source>
        <translation>أرصدة دائنة من الموردين</translation>
    </message>
    <message>
        <source>Debits equal credits</source>
        <translation>المدين يساوي الدائن</translation>
    </message>
    <message>
        <source>Earnings from earlier years</source>
        <translation>أرباح السنوات السابقة</translation>
    </message>
    <message>
        <source>Earnings before the books start</source>
        <translation>أرباح ما قبل بداية الدفاتر</translation>
    </message>
    <message>
        <source>Financing activities</source>
        <translation>الأنشطة التمويلية</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>الربح/الخسارة</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>إجمالي الربح</translation>
    </message>
    <message>
        <source>Income · gross, tax withheld and net</source>
        <translation>دخل الاستثمار · الدخل الإجمالي والضريبة المقتطعة والصافي</translation>
    </message>
    <message>
        <source>Investing activities</source>
        <translation>الأنشطة الاستثمارية</translation>
    </message>
    <message>
        <source>Investments match your holdings</source>
        <translation>الاستثمارات تطابق حيازاتك</translation>
    </message>
    <message>
        <source>Less income reinvested · not cash</source>
        <translation>ناقص الدخل المعاد استثماره · غير نقدي</translation>
    </message>
    <message>
        <source>Less realized gains · counted in investing</source>
        <translation>ناقص الأرباح/الخسائر المحققة · محسوبة في الاستثمار</translation>
    </message>
    <message>
        <source>Less unrealized gains · not cash</source>
        <translation>ناقص الأرباح/الخسائر غير المحققة · غير نقدية</translation>
    </message>
    <message>
        <source>Matches the change in your bank balances</source>
        <translation>يطابق التغير في أرصدتك البنكية</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>صافي النقد من الأنشطة التمويلية</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>صافي النقد من الأنشطة الاستثمارية</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>صافي النقد من الأنشطة التشغيلية</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>صافي التغير في النقد</translation>
    </message>
    <message>
        <source>Net income, year to date</source>
        <translation>صافي الدخل منذ بداية العام</translation>
    </message>
    <message>
        <source>No contact</source>
        <translation>بلا جهة اتصال</translation>
    </message>
    <message>
        <source>No income in this period</source>
        <translation>لا دخل في هذه الفترة</translation>
    </message>
    <message>
        <source>Nothing in this period</source>
        <translation>لا شيء في هذه الفترة</translation>
    </message>
    <message>
        <source>Nothing sold in this period</source>
        <translation>لم يُبع شيء في هذه الفترة</translation>
    </message>
    <message>
        <source>Operating activities</source>
        <translation>الأنشطة التشغيلية</translation>
    </message>
    <message>
        <source>Operating expenses</source>
        <translation>المصروفات التشغيلية</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>الربح التشغيلي</translation>
    </message>
    <message>
        <source>Other income and expenses</source>
        <translation>إيرادات ومصروفات أخرى</translation>
    </message>
    <message>
        <source>Other income · investments</source>
        <translation>إيرادات أخرى · الاستثمارات</translation>
    </message>
    <message>
        <source>Proceeds</source>
        <translation>العائدات</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Realized gains and income</source>
        <translation>الأرباح/الخسائر المحققة والدخل</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>المبيعات</translation>
    </message>
    <message>
        <source>Sold %@</source>
        <translation>بيع %@</translation>
    </message>
    <message>
        <source>Sold investments</source>
        <translation>استثمارات مبيعة</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>إجمالي الأصول</translation>
    </message>
    <message>
        <source>Total cost of revenue</source>
        <translation>إجمالي تكلفة الإيرادات</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>إجمالي حقوق الملكية</translation>
    </message>
    <message>
        <source>Total from investments</source>
        <translation>صافي نتيجة الاستثمارات</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>إجمالي الإيرادات</translation>
    </message>
    <message>
        <source>Total liabilities</source>
        <translation>إجمالي الخصوم</translation>
    </message>
    <message>
        <source>Total liabilities &amp; equity</source>
        <translation>إجمالي الخصوم وحقوق الملكية</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>إجمالي المصروفات التشغيلية</translation>
    </message>
    <message>
        <source>Total other income and expenses</source>
        <translation>إجمالي الإيرادات والمصروفات الأخرى</translation>
    </message>
    <message>
        <source>Total owed to you</source>
        <translation>إجمالي المستحق لك</translation>
    </message>
    <message>
        <source>Total realized gains</source>
        <translation>إجمالي الأرباح/الخسائر المحققة</translation>
    </message>
    <message>
        <source>Total you owe</source>
        <translation>إجمالي المستحق عليك</translation>
    </message>
    <message>
        <source>Payables</source>
        <translation>الذمم الدائنة</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>الذمم المدينة</translation>
    </message>
    <message>
        <source>Cash [basis]</source>
        <translation>نقدي</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>الفترات</translation>
    </message>
    <message>
        <source>View [report menu]</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>%@ mo if all income stopped</source>
        <translation>%@ شهر إذا توقف كل الدخل</translation>
    </message>
    <message>
        <source>%@ months if you sold investments</source>
        <translation>%@ شهر إذا بعت الاستثمارات</translation>
    </message>
    <message>
        <source>%@ profit</source>
        <translation>ربح %@</translation>
    </message>
    <message>
        <source>%@ unrealized</source>
        <translation>%@ غير محقق</translation>
    </message>
    <message>
        <source>%@ vs %@</source>
        <translation>%@ مقابل %@</translation>
    </message>
    <message>
        <source>%@ vs the 12 months before</source>
        <translation>%@ مقابل الأشهر الـ ١٢ السابقة</translation>
    </message>
    <message>
        <source>%@ · %@ vs %@</source>
        <translation>%@ · %@ مقابل %@</translation>
    </message>
    <message>
        <source>%@ × %@</source>
        <translation>%@ × %@</translation>
    </message>
    <message>
        <source>%@%% margin</source>
        <translation>هامش ⁦%@%%⁩</translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings</source>
        <translation>
            <numerusform>%ld حيازة</numerusform>
            <numerusform>حيازة واحدة</numerusform>
            <numerusform>حيازتان</numerusform>
            <numerusform>%ld حيازات</numerusform>
            <numerusform>%ld حيازةً</numerusform>
            <numerusform>%ld حيازة</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld done</source>
        <translation>تم %ld من %ld</translation>
    </message>
    <message>
        <source>ARR</source>
        <translation>الإيراد السنوي المتكرر</translation>
    </message>
    <message>
        <source>ARR %@</source>
        <translation>الإيراد السنوي المتكرر %@</translation>
    </message>
    <message>
        <source>All-time %@</source>
        <translation>منذ البداية %@</translation>
    </message>
    <message>
        <source>All-time revenue</source>
        <translation>الإيرادات منذ البداية</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>Breached</source>
        <translation>مُتجاوز</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>البطاقات</translation>
    </message>
    <message>
        <source>Cash in vs out</source>
        <translation>النقد الداخل مقابل الخارج</translation>
    </message>
    <message>
        <source>Cash ÷ average monthly costs, if all income stopped</source>
        <translation>النقد ÷ متوسط التكاليف الشهرية إذا توقف كل الدخل</translation>
    </message>
    <message>
        <source>Click to see transactions</source>
        <translation>انقر لعرض المعاملات</translation>
    </message>
    <message>
        <source>Continue setup</source>
        <translation>متابعة الإعداد</translation>
    </message>
    <message>
        <source>Everything earned since day one</source>
        <translation>كل ما تم كسبه منذ اليوم الأول</translation>
    </message>
    <message>
        <source>Finish setting up your books</source>
        <translation>أكمل إعداد دفاترك</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>مبلغ ثابت</translation>
    </message>
    <message numerus="yes">
        <source>From %ld recurring items</source>
        <translation>
            <numerusform>من %ld بند متكرر</numerusform>
            <numerusform>من بند متكرر واحد</numerusform>
            <numerusform>من بندين متكررين</numerusform>
            <numerusform>من %ld بنود متكررة</numerusform>
            <numerusform>من %ld بندًا متكررًا</numerusform>
            <numerusform>من %ld بند متكرر</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth needs 2 years of books</source>
        <translation>يحتاج النمو إلى سنتين من الدفاتر</translation>
    </message>
    <message>
        <source>Growth vs last year</source>
        <translation>النمو مقارنة بالعام الماضي</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>سليم</translation>
    </message>
    <message>
        <source>Holdings at market value</source>
        <translation>الحيازات بالقيمة السوقية</translation>
    </message>
    <message>
        <source>Income over the past 12 months</source>
        <translation>الدخل خلال الأشهر الـ ١٢ الماضية</translation>
    </message>
    <message>
        <source>Last 12 months: %@</source>
        <translation>آخر ١٢ شهرًا: %@</translation>
    </message>
    <message>
        <source>MRR</source>
        <translation>الإيراد الشهري المتكرر</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <source>Monthly income from recurring items</source>
        <translation>الدخل الشهري من البنود المتكررة</translation>
    </message>
    <message>
        <source>Needs a month of costs</source>
        <translation>يحتاج إلى شهر من التكاليف</translation>
    </message>
    <message>
        <source>Needs a year of books</source>
        <translation>يحتاج إلى سنة من الدفاتر</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>يحتاج إلى انتباه</translation>
    </message>
    <message>
        <source>No targets yet. Set one in Goals, like %@ MRR by June.</source>
        <translation>لا توجد أهداف بعد. حدد هدفًا في الأهداف، مثل %@ إيرادات شهرية متكررة بحلول يونيو.</translation>
    </message>
    <message>
        <source>Not burning · %@ / mo</source>
        <translation>لا استنزاف · %@ / شهر</translation>
    </message>
    <message>
        <source>On pace</source>
        <translation>على المسار</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>فتح الكل</translation>
    </message>
    <message>
        <source>Operating cost</source>
        <translation>المصروفات التشغيلية</translation>
    </message>
    <message>
        <source>Plus cash, less debts</source>
        <translation>زائد النقد، ناقص الديون</translation>
    </message>
    <message>
        <source>Plus investments</source>
        <translation>زائد الاستثمارات</translation>
    </message>
    <message>
        <source>Profit (12 mo)</source>
        <translation>الربح (١٢ شهرًا)</translation>
    </message>
    <message>
        <source>Profit · last 12 months</source>
        <translation>الربح · آخر ١٢ شهرًا</translation>
    </message>
    <message>
        <source>Reporting in %@</source>
        <translation>التقارير بعملة %@</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>الإيرادات</translation>
    </message>
    <message>
        <source>Revenue %@</source>
        <translation>الإيرادات %@</translation>
    </message>
    <message>
        <source>Revenue (12 mo)</source>
        <translation>الإيرادات (١٢ شهرًا)</translation>
    </message>
    <message>
        <source>Revenue less costs, past 12 months</source>
        <translation>الإيرادات ناقص التكاليف، آخر ١٢ شهرًا</translation>
    </message>
    <message>
        <source>Revenue this month against the same month last year</source>
        <translation>إيرادات هذا الشهر مقابل الشهر نفسه من العام الماضي</translation>
    </message>
    <message>
        <source>Revenue · last 12 months</source>
        <translation>الإيرادات · آخر ١٢ شهرًا</translation>
    </message>
    <message>
        <source>Runway</source>
        <translation>مدة الصمود</translation>
    </message>
    <message>
        <source>Set your own formula</source>
        <translation>حدد صيغتك الخاصة</translation>
    </message>
    <message>
        <source>Show in this tile</source>
        <translation>اعرض في هذه البطاقة</translation>
    </message>
    <message>
        <source>Since %@</source>
        <translation>منذ %@</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>الأهداف</translation>
    </message>
    <message>
        <source>This month against a year ago</source>
        <translation>هذا الشهر مقابل العام الماضي</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>إجمالي النقد</translation>
    </message>
    <message>
        <source>Where a straight line to the deadline would be today: %@</source>
        <translation>موضع الخط المستقيم حتى الموعد النهائي اليوم: %@</translation>
    </message>
    <message>
        <source>Your formula · click to change</source>
        <translation>صيغتك · انقر للتغيير</translation>
    </message>
    <message>
        <source>by %@</source>
        <translation>بحلول %@</translation>
    </message>
    <message>
        <source>e.g. 3 × revenue, or 5 × ARR</source>
        <translation>مثلًا: ٣ × الإيرادات أو ٥ × الإيراد السنوي المتكرر</translation>
    </message>
    <message>
        <source>plus investments</source>
        <translation>زائد الاستثمارات</translation>
    </message>
    <message>
        <source>prices %@</source>
        <translation>الأسعار %@</translation>
    </message>
    <message>
        <source>vs %@</source>
        <translation>مقابل %@</translation>
    </message>
    <message>
        <source>%@ is clear for %@.</source>
        <translation>%@ مُصفّى عن %@.</translation>
    </message>
    <message>
        <source>%@ of cash · don’t spend this</source>
        <translation>%@ من النقد · لا تنفقه</translation>
    </message>
    <message>
        <source>%@ of profit</source>
        <translation>%@ من الربح</translation>
    </message>
    <message>
        <source>%@ of profit · %@ shows a loss of %@ so far</source>
        <translation>%@ من الربح · تُظهر %@ خسارة قدرها %@ حتى الآن</translation>
    </message>
    <message>
        <source>%@ of profit · no profit yet this fiscal year</source>
        <translation>%@ من الربح · لا ربح بعد في هذه السنة المالية</translation>
    </message>
    <message>
        <source>%@ of profit · paid in %@: %@</source>
        <translation>%@ من الربح · المدفوع في %@: %@</translation>
    </message>
    <message>
        <source>%@ of profit, minus %@ paid</source>
        <translation>%@ من الربح، ناقص %@ مدفوعة</translation>
    </message>
    <message>
        <source>%@ shows %@: %@ was posted without a tax code</source>
        <translation>يُظهر %@ مبلغ %@: رُحِّل %@ دون رمز ضريبي</translation>
    </message>
    <message>
        <source>%@ so far</source>
        <translation>%@ حتى الآن</translation>
    </message>
    <message>
        <source>%@ · %@ had nothing to pay.</source>
        <translation>%@ · %@ لم يكن فيها ما يُدفع.</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) went to %@ without a return, so it paid the oldest open return on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) ذهب إلى %@ دون إقرار، فسدّد أقدم إقرار مفتوح على ذلك الحساب: %@ · %@.</translation>
    </message>
    <message numerus="yes">
        <source>%ld codes</source>
        <translation>
            <numerusform>%ld رمز</numerusform>
            <numerusform>رمز واحد</numerusform>
            <numerusform>رمزان</numerusform>
            <numerusform>%ld رموز</numerusform>
            <numerusform>%ld رمزًا</numerusform>
            <numerusform>%ld رمز</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before it was due</source>
        <translation>
            <numerusform>قبل موعد الاستحقاق بـ %ld يوم</numerusform>
            <numerusform>قبل موعد الاستحقاق بيوم واحد</numerusform>
            <numerusform>قبل موعد الاستحقاق بيومين</numerusform>
            <numerusform>قبل موعد الاستحقاق بـ %ld أيام</numerusform>
            <numerusform>قبل موعد الاستحقاق بـ %ld يومًا</numerusform>
            <numerusform>قبل موعد الاستحقاق بـ %ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld periods had nothing to pay.</source>
        <translation>
            <numerusform>%ld فترة لم يكن فيها ما يُدفع.</numerusform>
            <numerusform>فترة واحدة لم يكن فيها ما يُدفع.</numerusform>
            <numerusform>فترتان لم يكن فيهما ما يُدفع.</numerusform>
            <numerusform>%ld فترات لم يكن فيها ما يُدفع.</numerusform>
            <numerusform>%ld فترةً لم يكن فيها ما يُدفع.</numerusform>
            <numerusform>%ld فترة لم يكن فيها ما يُدفع.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld returns · </source>
        <translation>
            <numerusform>%ld إقرار · </numerusform>
            <numerusform>إقرار واحد · </numerusform>
            <numerusform>إقراران · </numerusform>
            <numerusform>%ld إقرارات · </numerusform>
            <numerusform>%ld إقرارًا · </numerusform>
            <numerusform>%ld إقرار · </numerusform>
        </translation>
    </message>
    <message>
        <source>A period with nothing charged or reclaimed shows here once it ends.</source>
        <translation>تظهر هنا الفترة التي لم يُحتسب فيها أو يُسترد شيء بمجرد انتهائها.</translation>
    </message>
    <message>
        <source>Add sales tax, VAT or GST, tax on purchases, or withholding. Tag lines with them on invoices, bills and transactions.</source>
        <translation>أضف ضريبة المبيعات أو القيمة المضافة أو ضريبة السلع والخدمات، أو ضريبة المشتريات، أو الاستقطاع. ثم وسِم بها السطور في الفواتير وفواتير الموردين والمعاملات.</translation>
    </message>
    <message>
        <source>Add the sales tax, VAT or withholding you charge. Returns appear here as you record.</source>
        <translation>أضف ضريبة المبيعات أو القيمة المضافة أو الاستقطاع الذي تحتسبه. تظهر الإقرارات هنا أثناء التسجيل.</translation>
    </message>
    <message>
        <source>Adds the tax to the card’s balance</source>
        <translation>يضيف الضريبة إلى رصيد البطاقة</translation>
    </message>
    <message>
        <source>All of it</source>
        <translation>كله</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>كل السنوات</translation>
    </message>
    <message>
        <source>Amount (%@)</source>
        <translation>المبلغ (%@)</translation>
    </message>
    <message>
        <source>An estimate to plan cash, not tax advice. Paid in %@ starts again at %@ when the next fiscal year begins.</source>
        <translation>تقدير لتخطيط النقد، وليس استشارة ضريبية. يبدأ «المدفوع في %@» من جديد عند %@ مع بداية السنة المالية التالية.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>النقد والبنوك</translation>
    </message>
    <message>
        <source>Booked as money the owner put in · %@</source>
        <translation>سُجّل كمال أدخله المالك · %@</translation>
    </message>
    <message>
        <source>Change match…</source>
        <translation>تغيير المطابقة…</translation>
    </message>
    <message>
        <source>Changed since filing</source>
        <translation>تغيّر منذ التقديم</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>الفترة الجارية</translation>
    </message>
    <message>
        <source>Collecting · the period ends %@</source>
        <translation>الفترة الجارية · تنتهي في %@</translation>
    </message>
    <message>
        <source>Couldn’t change the match</source>
        <translation>تعذّر تغيير المطابقة</translation>
    </message>
    <message>
        <source>Couldn’t mark the return filed</source>
        <translation>تعذّر تعليم الإقرار كمُقدَّم</translation>
    </message>
    <message>
        <source>Couldn’t undo the filing</source>
        <translation>تعذّر التراجع عن التقديم</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>مُغطّى</translation>
    </message>
    <message>
        <source>Covered · %@ paid is more than the %@ estimate</source>
        <translation>مُغطّى · المدفوع %@ أكثر من التقدير %@</translation>
    </message>
    <message numerus="yes">
        <source>Due in %ld days</source>
        <translation>
            <numerusform>مستحق خلال %ld يوم</numerusform>
            <numerusform>مستحق خلال يوم واحد</numerusform>
            <numerusform>مستحق خلال يومين</numerusform>
            <numerusform>مستحق خلال %ld أيام</numerusform>
            <numerusform>مستحق خلال %ld يومًا</numerusform>
            <numerusform>مستحق خلال %ld يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Due in 1 day</source>
        <translation>مستحق خلال يوم واحد</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>تقدير</translation>
    </message>
    <message>
        <source>Exempt sales</source>
        <translation>مبيعات معفاة</translation>
    </message>
    <message>
        <source>Export for accountant</source>
        <translation>تصدير للمحاسب</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>مُقدَّم</translation>
    </message>
    <message>
        <source>Filed %@</source>
        <translation>قُدِّم %@</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since mean the tax office owes you %@. If they belong here, file a correction and record the refund when it comes.</source>
        <translation>قُدِّم في %@ دون مبلغ مستحق. القيود المضافة منذ ذلك الحين تعني أن مصلحة الضرائب مدينة لك بـ %@. إن كانت تنتمي إلى هنا، فقدّم تصحيحًا وسجّل الاسترداد عند وصوله.</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since put %@ into the period. If they belong here, file a correction with your tax office and pay it.</source>
        <translation>قُدِّم في %@ دون مبلغ مستحق. القيود المضافة منذ ذلك الحين أدخلت %@ في الفترة. إن كانت تنتمي إلى هنا، فقدّم تصحيحًا لدى مصلحة الضرائب وادفعه.</translation>
    </message>
    <message>
        <source>Filed %@ · not paid</source>
        <translation>قُدِّم %@ · غير مدفوع</translation>
    </message>
    <message>
        <source>Filed %@ · nothing to pay</source>
        <translation>قُدِّم %@ · لا شيء للدفع</translation>
    </message>
    <message>
        <source>Filed is for returns sent with nothing paid yet, or nothing to pay.</source>
        <translation>«مُقدَّم» للإقرارات المرسلة التي لم يُدفع منها شيء بعد، أو التي لا شيء فيها للدفع.</translation>
    </message>
    <message>
        <source>Filed on</source>
        <translation>تاريخ التقديم</translation>
    </message>
    <message>
        <source>Filed on %@</source>
        <translation>قُدِّم في %@</translation>
    </message>
    <message>
        <source>Filed · to pay</source>
        <translation>مُقدَّم · للدفع</translation>
    </message>
    <message>
        <source>From lines tagged %@ and everything posted to %@.</source>
        <translation>من السطور الموسومة بـ %@ وكل ما رُحِّل إلى %@.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>How it’s calculated</source>
        <translation>طريقة الحساب</translation>
    </message>
    <message>
        <source>How was it paid?</source>
        <translation>كيف دُفع؟</translation>
    </message>
    <message>
        <source>Income tax isn’t a code: its rate lives on the Income tax reserve in Summary.</source>
        <translation>ضريبة الدخل ليست رمزًا: معدلها موجود في «احتياطي ضريبة الدخل» ضمن الملخص.</translation>
    </message>
    <message>
        <source>Income tax reserve</source>
        <translation>احتياطي ضريبة الدخل</translation>
    </message>
    <message>
        <source>Income tax · estimate</source>
        <translation>ضريبة الدخل · تقدير</translation>
    </message>
    <message>
        <source>It’s in History, paid.</source>
        <translation>إنه في السجل، مدفوع.</translation>
    </message>
    <message>
        <source>It’s part paid now.</source>
        <translation>إنه مدفوع جزئيًا الآن.</translation>
    </message>
    <message>
        <source>Kelvo works out tax from what you record. It isn’t tax advice: check returns with your accountant or tax office before you file.</source>
        <translation>يحسب Kelvo الضريبة مما تسجّله. وهذه ليست استشارة ضريبية: راجع الإقرارات مع محاسبك أو مصلحة الضرائب قبل تقديمها.</translation>
    </message>
    <message>
        <source>Mark as filed…</source>
        <translation>وضع علامة كمُقدَّم…</translation>
    </message>
    <message>
        <source>Mark correction filed</source>
        <translation>تعليم التصحيح كمُقدَّم</translation>
    </message>
    <message>
        <source>Mark correction filed…</source>
        <translation>تعليم التصحيح كمُقدَّم…</translation>
    </message>
    <message>
        <source>Mark it filed in History</source>
        <translation>علّمه كمُقدَّم في السجل</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>مطابَق</translation>
    </message>
    <message>
        <source>Matched automatically</source>
        <translation>مطابَق تلقائيًا</translation>
    </message>
    <message>
        <source>Matches %@: %@ in the account.</source>
        <translation>يطابق %@: %@ في الحساب.</translation>
    </message>
    <message>
        <source>Net owed</source>
        <translation>صافي المستحق</translation>
    </message>
    <message>
        <source>Net owed now</source>
        <translation>صافي المستحق الآن</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>الاستحقاق التالي</translation>
    </message>
    <message>
        <source>Next [due date]</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <source>No bank entry is made. The tax account is cleared against the account you choose.</source>
        <translation>لا يُنشأ قيد بنكي. تُصفّى حساب الضريبة مقابل الحساب الذي تختاره.</translation>
    </message>
    <message>
        <source>No paid returns here</source>
        <translation>لا إقرارات مدفوعة هنا</translation>
    </message>
    <message>
        <source>No payment has gone to %@ since %@. Record it with Record payment, or pick Paid outside these books.</source>
        <translation>لم تذهب أي دفعة إلى %@ منذ %@. سجّلها عبر «تسجيل دفعة»، أو اختر «مدفوع خارج هذه الدفاتر».</translation>
    </message>
    <message>
        <source>No periods without tax here</source>
        <translation>لا فترات بلا ضريبة هنا</translation>
    </message>
    <message>
        <source>No returns are marked filed</source>
        <translation>لا إقرارات معلَّمة كمُقدَّمة</translation>
    </message>
    <message>
        <source>No returns in this year</source>
        <translation>لا إقرارات في هذه السنة</translation>
    </message>
    <message>
        <source>No returns yet</source>
        <translation>لا إقرارات بعد</translation>
    </message>
    <message>
        <source>No tax codes yet</source>
        <translation>لا رموز ضريبية بعد</translation>
    </message>
    <message>
        <source>No taxes set up yet</source>
        <translation>لم تُعدّ أي ضرائب بعد</translation>
    </message>
    <message>
        <source>Not paid yet</source>
        <translation>لم يُدفع بعد</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>لا شيء هنا بعد</translation>
    </message>
    <message>
        <source>Nothing to export yet: returns appear once a tax code is used.</source>
        <translation>لا شيء للتصدير بعد: تظهر الإقرارات بمجرد استخدام رمز ضريبي.</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>لا شيء للدفع</translation>
    </message>
    <message>
        <source>Nothing to pay · not marked filed</source>
        <translation>لا شيء للدفع · غير معلَّم كمُقدَّم</translation>
    </message>
    <message>
        <source>Nothing to set aside</source>
        <translation>لا شيء لتجنيبه</translation>
    </message>
    <message>
        <source>Nothing to set aside · %@ shows a loss of %@ so far</source>
        <translation>لا شيء لتجنيبه · تُظهر %@ خسارة قدرها %@ حتى الآن</translation>
    </message>
    <message>
        <source>Nothing to set aside · no profit yet this fiscal year</source>
        <translation>لا شيء لتجنيبه · لا ربح بعد في هذه السنة المالية</translation>
    </message>
    <message>
        <source>Nothing was charged or reclaimed in this period, so it is filed as a nil return. Nothing is posted.</source>
        <translation>لم يُحتسب أو يُسترد شيء في هذه الفترة، لذا تُقدَّم كإقرار صفري. لا يُرحَّل شيء.</translation>
    </message>
    <message>
        <source>Open entry</source>
        <translation>فتح القيد</translation>
    </message>
    <message>
        <source>Open payment entry</source>
        <translation>فتح قيد الدفع</translation>
    </message>
    <message>
        <source>Open the reserve</source>
        <translation>فتح الاحتياطي</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>المستحق</translation>
    </message>
    <message>
        <source>Owed back now</source>
        <translation>المستحق لك الآن</translation>
    </message>
    <message>
        <source>Owed back to you</source>
        <translation>مستحق لك</translation>
    </message>
    <message>
        <source>Owed now</source>
        <translation>المستحق الآن</translation>
    </message>
    <message>
        <source>Paid %@.</source>
        <translation>دُفع في %@.</translation>
    </message>
    <message>
        <source>Paid (matched automatically)</source>
        <translation>مدفوع (مطابَق تلقائيًا)</translation>
    </message>
    <message>
        <source>Paid and filed returns move to History. Last paid: %@ · %@ on %@.</source>
        <translation>تنتقل الإقرارات المدفوعة والمقدَّمة إلى السجل. آخر دفعة: %@ · %@ في %@.</translation>
    </message>
    <message>
        <source>Paid in %@</source>
        <translation>المدفوع في %@</translation>
    </message>
    <message>
        <source>Paid in %@ (%@)</source>
        <translation>المدفوع في %@ (%@)</translation>
    </message>
    <message>
        <source>Paid outside these books</source>
        <translation>مدفوع خارج هذه الدفاتر</translation>
    </message>
    <message>
        <source>Paid personally by an owner</source>
        <translation>دفعه أحد المالكين شخصيًا</translation>
    </message>
    <message>
        <source>Payments withheld on</source>
        <translation>الدفعات المستقطع منها</translation>
    </message>
    <message>
        <source>Period ended</source>
        <translation>انتهت الفترة</translation>
    </message>
    <message>
        <source>Period ends</source>
        <translation>تنتهي الفترة</translation>
    </message>
    <message>
        <source>Pick another year, or show all years.</source>
        <translation>اختر سنة أخرى، أو اعرض كل السنوات.</translation>
    </message>
    <message>
        <source>Pick the entry that paid it.</source>
        <translation>اختر القيد الذي دفعه.</translation>
    </message>
    <message>
        <source>Posts nowhere</source>
        <translation>لا يُرحَّل إلى أي حساب</translation>
    </message>
    <message>
        <source>Posts to %@</source>
        <translation>يُرحَّل إلى %@</translation>
    </message>
    <message>
        <source>Prepared %@ from the books. The line-by-line detail is in the CSV file with the same name.</source>
        <translation>أُعدّ في %@ من الدفاتر. التفاصيل سطرًا بسطر في ملف CSV الذي يحمل الاسم نفسه.</translation>
    </message>
    <message>
        <source>Profit this fiscal year</source>
        <translation>الربح في هذه السنة المالية</translation>
    </message>
    <message>
        <source>Q%ld %@</source>
        <translation>الربع %ld %@</translation>
    </message>
    <message>
        <source>Rates are what you set in Tax codes.</source>
        <translation>المعدلات هي ما تضبطه في «الرموز الضريبية».</translation>
    </message>
    <message>
        <source>Ready to pay</source>
        <translation>جاهز للدفع</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>مُستلَم</translation>
    </message>
    <message>
        <source>Received %@</source>
        <translation>استُلم %@</translation>
    </message>
    <message>
        <source>Received so far</source>
        <translation>المستلَم حتى الآن</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>مُستردّ</translation>
    </message>
    <message>
        <source>Returns move here once they are paid in full.</source>
        <translation>تنتقل الإقرارات إلى هنا بعد دفعها بالكامل.</translation>
    </message>
    <message>
        <source>Returns you pay or mark as filed move here, with periods that had nothing to pay.</source>
        <translation>تنتقل إلى هنا الإقرارات التي تدفعها أو تعلّمها كمُقدَّمة، مع الفترات التي لم يكن فيها ما يُدفع.</translation>
    </message>
    <message>
        <source>Same amount</source>
        <translation>المبلغ نفسه</translation>
    </message>
    <message>
        <source>See them in History</source>
        <translation>اعرضها في السجل</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>المُجنَّب</translation>
    </message>
    <message>
        <source>Someone else paid</source>
        <translation>دفعه شخص آخر</translation>
    </message>
    <message>
        <source>Stays in To pay until you record the payment.</source>
        <translation>يبقى في «للدفع» حتى تسجّل الدفعة.</translation>
    </message>
    <message>
        <source>Still owed back</source>
        <translation>ما يزال مستحقًا لك</translation>
    </message>
    <message>
        <source>Still owed back after this</source>
        <translation>ما يبقى مستحقًا لك بعد هذا</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>المتبقي للدفع</translation>
    </message>
    <message>
        <source>Still to set aside</source>
        <translation>المتبقي لتجنيبه</translation>
    </message>
    <message>
        <source>Tax account: %@. Codes: %@.</source>
        <translation>حساب الضريبة: %@. الرموز: %@.</translation>
    </message>
    <message>
        <source>Tax codes</source>
        <translation>الرموز الضريبية</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>الضريبة المحصّلة</translation>
    </message>
    <message>
        <source>Tax on a loss</source>
        <translation>الضريبة على خسارة</translation>
    </message>
    <message>
        <source>Tax paid on purchases</source>
        <translation>الضريبة المدفوعة على المشتريات</translation>
    </message>
    <message>
        <source>Taxable purchases</source>
        <translation>المشتريات الخاضعة للضريبة</translation>
    </message>
    <message>
        <source>Taxable sales</source>
        <translation>المبيعات الخاضعة للضريبة</translation>
    </message>
    <message>
        <source>That’s more than the tax office owes you on this return.</source>
        <translation>هذا أكثر مما تدين لك به مصلحة الضرائب عن هذا الإقرار.</translation>
    </message>
    <message>
        <source>That’s more than this return owes. The rest stays as a credit on %@.</source>
        <translation>هذا أكثر مما يستحق على هذا الإقرار. يبقى الباقي رصيدًا دائنًا في %@.</translation>
    </message>
    <message>
        <source>The income tax settings changed meanwhile</source>
        <translation>تغيّرت إعدادات ضريبة الدخل في الأثناء</translation>
    </message>
    <message>
        <source>The payment is already in my books</source>
        <translation>الدفعة موجودة في دفاتري بالفعل</translation>
    </message>
    <message>
        <source>The payment reminder for %@ is on your Calendar.</source>
        <translation>تذكير الدفع لـ %@ موجود في تقويمك.</translation>
    </message>
    <message>
        <source>The rate or the amount paid was changed elsewhere after this panel opened. Save yours over it?</source>
        <translation>تغيّر المعدل أو المبلغ المدفوع في مكان آخر بعد فتح هذه اللوحة. هل تحفظ قيمك فوقه؟</translation>
    </message>
    <message>
        <source>This payment reached %@ without a return, so Kelvo applied it to the oldest open return on that account.</source>
        <translation>وصلت هذه الدفعة إلى %@ دون إقرار، لذا طبّقها Kelvo على أقدم إقرار مفتوح على ذلك الحساب.</translation>
    </message>
    <message>
        <source>Undo filing</source>
        <translation>التراجع عن التقديم</translation>
    </message>
    <message>
        <source>Your rate (%)</source>
        <translation>معدلك (%)</translation>
    </message>
    <message>
        <source>all back</source>
        <translation>استُرد كله</translation>
    </message>
    <message>
        <source>due [date]</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>تقدير</translation>
    </message>
    <message>
        <source>filed %@ with %@</source>
        <translation>قُدِّم %@ بمبلغ %@</translation>
    </message>
    <message>
        <source>filed [date]</source>
        <translation>قُدِّم</translation>
    </message>
    <message>
        <source>in part</source>
        <translation>جزئيًا</translation>
    </message>
    <message>
        <source>late</source>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>left of %@</source>
        <translation>متبقٍ من %@</translation>
    </message>
    <message>
        <source>met</source>
        <translation>في الموعد</translation>
    </message>
    <message>
        <source>no deadline tracked</source>
        <translation>لا موعد نهائي متتبَّع</translation>
    </message>
    <message>
        <source>no return</source>
        <translation>بلا إقرار</translation>
    </message>
    <message>
        <source>not marked filed</source>
        <translation>غير معلَّم كمُقدَّم</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ليس بعد</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>لا شيء مستحق</translation>
    </message>
    <message>
        <source>nothing else due yet</source>
        <translation>لا شيء آخر مستحق بعد</translation>
    </message>
    <message>
        <source>on the day it was due</source>
        <translation>في يوم الاستحقاق</translation>
    </message>
    <message>
        <source>paid [date]</source>
        <translation>دُفع</translation>
    </message>
    <message>
        <source>paid before these books</source>
        <translation>دُفع قبل هذه الدفاتر</translation>
    </message>
    <message>
        <source>received</source>
        <translation>مُستلَم</translation>
    </message>
    <message>
        <source>return monthly, due the %@ after the month</source>
        <translation>إقرار شهري، يُستحق في %@ بعد الشهر</translation>
    </message>
    <message>
        <source>return quarterly, due the %@ after the quarter</source>
        <translation>إقرار ربع سنوي، يُستحق في %@ بعد الربع</translation>
    </message>
    <message>
        <source>return yearly, due %@</source>
        <translation>إقرار سنوي، يُستحق في %@</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>حتى الآن</translation>
    </message>
    <message>
        <source>was due</source>
        <translation>كان مستحقًا</translation>
    </message>
    <message>
        <source>was due %@</source>
        <translation>كان مستحقًا في %@</translation>
    </message>
    <message>
        <source>your rate · %@</source>
        <translation>معدلك · %@</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>البند</translation>
    </message>
    <message>
        <source>%@ is in a closed period (closed through %@). Ask for a date after it, or reopen the period in Settings.</source>
        <translation>%@ في فترة مقفلة (مقفلة حتى %@). اطلب تاريخًا بعدها، أو أعد فتح الفترة في الإعدادات.</translation>
    </message>
    <message>
        <source>%@ is off for %@ in Settings → AI agents, in every chat mode.</source>
        <translation>%@ متوقف لـ %@ في الإعدادات ← وكلاء الذكاء الاصطناعي، في كل أوضاع المحادثة.</translation>
    </message>
    <message>
        <source>%@ may handle bookkeeping differently from larger models. Check what it changes; everything can be undone in Activity.</source>
        <translation>قد يتعامل %@ مع مسك الدفاتر بطريقة مختلفة عن النماذج الأكبر. راجع ما يغيّره؛ يمكن التراجع عن كل شيء في النشاط.</translation>
    </message>
    <message>
        <source>%@: read only</source>
        <translation>%@: قراءة فقط</translation>
    </message>
    <message>
        <source>%@’s monthly limit reached</source>
        <translation>بلغ %@ حده الشهري</translation>
    </message>
    <message numerus="yes">
        <source>%ld d late</source>
        <translation>
            <numerusform>متأخرة %ld يوم</numerusform>
            <numerusform>متأخرة يومًا واحدًا</numerusform>
            <numerusform>متأخرة يومين</numerusform>
            <numerusform>متأخرة %ld أيام</numerusform>
            <numerusform>متأخرة %ld يومًا</numerusform>
            <numerusform>متأخرة %ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld failed</source>
        <translation>
            <numerusform>فشل %ld</numerusform>
            <numerusform>فشل %ld</numerusform>
            <numerusform>فشل %ld</numerusform>
            <numerusform>فشل %ld</numerusform>
            <numerusform>فشل %ld</numerusform>
            <numerusform>فشل %ld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more entries posted in this reply</source>
        <translation>
            <numerusform>%ld قيد آخر رُحّل في هذا الرد</numerusform>
            <numerusform>قيد واحد آخر رُحّل في هذا الرد</numerusform>
            <numerusform>قيدان آخران رُحّلا في هذا الرد</numerusform>
            <numerusform>%ld قيود أخرى رُحّلت في هذا الرد</numerusform>
            <numerusform>%ld قيدًا آخر رُحّل في هذا الرد</numerusform>
            <numerusform>%ld قيد آخر رُحّل في هذا الرد</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown · oldest first</source>
        <translation>معروض %ld من %ld · الأقدم أولًا</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more lines</source>
        <translation>
            <numerusform>+%ld سطر آخر</numerusform>
            <numerusform>+سطر آخر</numerusform>
            <numerusform>+سطران آخران</numerusform>
            <numerusform>+%ld أسطر أخرى</numerusform>
            <numerusform>+%ld سطرًا آخر</numerusform>
            <numerusform>+%ld سطر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>Acts within Settings → AI agents · undo in Activity</source>
        <translation>يعمل ضمن الإعدادات ← وكلاء الذكاء الاصطناعي · التراجع في النشاط</translation>
    </message>
    <message>
        <source>Acts within what Settings → AI agents allows. Every change can be undone in Activity.</source>
        <translation>يعمل ضمن ما تسمح به الإعدادات ← وكلاء الذكاء الاصطناعي. يمكن التراجع عن كل تغيير في النشاط.</translation>
    </message>
    <message>
        <source>Add or manage models…</source>
        <translation>إضافة النماذج أو إدارتها…</translation>
    </message>
    <message>
        <source>App and model</source>
        <translation>التطبيق والنموذج</translation>
    </message>
    <message>
        <source>Applies to this chat. Other AI apps connected to these books follow Settings only.</source>
        <translation>ينطبق على هذه المحادثة. تتبع تطبيقات الذكاء الاصطناعي الأخرى المتصلة بهذه الدفاتر الإعدادات فقط.</translation>
    </message>
    <message>
        <source>Approved by you at %@</source>
        <translation>وافقت عليه في %@</translation>
    </message>
    <message>
        <source>Approved · %@</source>
        <translation>تمت الموافقة · %@</translation>
    </message>
    <message>
        <source>Approved · bill entered</source>
        <translation>تمت الموافقة · أُدخلت فاتورة المورد</translation>
    </message>
    <message>
        <source>Approved · entry posted</source>
        <translation>تمت الموافقة · رُحّل القيد</translation>
    </message>
    <message>
        <source>Approved · invoice issued</source>
        <translation>تمت الموافقة · أُصدرت الفاتورة</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>اطرح سؤال متابعة…</translation>
    </message>
    <message>
        <source>Ask about your books… type @ to mention an account or contact</source>
        <translation>اسأل عن دفاترك… اكتب @ للإشارة إلى حساب أو جهة اتصال</translation>
    </message>
    <message>
        <source>Ask anything about %@</source>
        <translation>اسأل أي شيء عن %@</translation>
    </message>
    <message>
        <source>Ask only</source>
        <translation>السؤال فقط</translation>
    </message>
    <message>
        <source>Asks first, in every mode: %@</source>
        <translation>يسأل أولًا في كل الأوضاع: %@</translation>
    </message>
    <message>
        <source>Attach a file: a receipt, an invoice PDF or a bank statement</source>
        <translation>أرفق ملفًا: إيصالًا أو فاتورة PDF أو كشف حساب بنكي</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>إرفاق ملفات</translation>
    </message>
    <message>
        <source>Attached a file</source>
        <translation>أرفق ملفًا</translation>
    </message>
    <message>
        <source>Attaching a file</source>
        <translation>يرفق ملفًا</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Bill entered</source>
        <translation>أُدخلت فاتورة المورد</translation>
    </message>
    <message>
        <source>Can’t undo: %@</source>
        <translation>تعذّر التراجع: %@</translation>
    </message>
    <message>
        <source>Changes it made before you stopped stay.</source>
        <translation>التغييرات التي أجراها قبل أن توقفه تبقى.</translation>
    </message>
    <message>
        <source>Chat mode</source>
        <translation>وضع المحادثة</translation>
    </message>
    <message>
        <source>Chats you have here are kept for these books.</source>
        <translation>تُحفظ محادثاتك هنا لهذه الدفاتر.</translation>
    </message>
    <message>
        <source>Checked goals and budgets</source>
        <translation>فحص الأهداف والميزانيات</translation>
    </message>
    <message>
        <source>Checked recent changes</source>
        <translation>فحص التغييرات الأخيرة</translation>
    </message>
    <message>
        <source>Checked tax</source>
        <translation>فحص الضريبة</translation>
    </message>
    <message>
        <source>Checked what’s coming up</source>
        <translation>فحص ما هو قادم</translation>
    </message>
    <message>
        <source>Checking goals and budgets</source>
        <translation>يفحص الأهداف والميزانيات</translation>
    </message>
    <message>
        <source>Checking recent changes</source>
        <translation>يفحص التغييرات الأخيرة</translation>
    </message>
    <message>
        <source>Checking tax</source>
        <translation>يفحص الضريبة</translation>
    </message>
    <message>
        <source>Checking what’s coming up</source>
        <translation>يفحص ما هو قادم</translation>
    </message>
    <message>
        <source>Choose a model below, or add one in Settings → AI agents.</source>
        <translation>اختر نموذجًا أدناه، أو أضف واحدًا في الإعدادات ← وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Close (Ctrl+J)</source>
        <translation>إغلاق (Ctrl+J)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>نسخ بصيغة CSV</translation>
    </message>
    <message>
        <source>Couldn’t approve · nothing changed</source>
        <translation>تعذّرت الموافقة · لم يتغيّر شيء</translation>
    </message>
    <message>
        <source>Couldn’t finish: %@</source>
        <translation>تعذّر الإكمال: %@</translation>
    </message>
    <message>
        <source>Couldn’t make the change · nothing changed</source>
        <translation>تعذّر إجراء التغيير · لم يتغيّر شيء</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice · nothing changed</source>
        <translation>تعذّر إنشاء الفاتورة · لم يتغيّر شيء</translation>
    </message>
    <message>
        <source>Couldn’t post · nothing changed</source>
        <translation>تعذّر الترحيل · لم يتغيّر شيء</translation>
    </message>
    <message>
        <source>Couldn’t record the trade</source>
        <translation>تعذّر تسجيل الصفقة</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the AI is told</source>
        <translation>رفضته في %@ · أُبلغ الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the draft was deleted</source>
        <translation>رفضته في %@ · حُذفت المسودة</translation>
    </message>
    <message>
        <source>Declined · nothing changed</source>
        <translation>مرفوض · لم يتغيّر شيء</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>حذف المحادثة</translation>
    </message>
    <message>
        <source>Draft %@</source>
        <translation>مسودة %@</translation>
    </message>
    <message>
        <source>Draft bill</source>
        <translation>مسودة فاتورة مورد</translation>
    </message>
    <message>
        <source>Draft entry</source>
        <translation>مسودة قيد</translation>
    </message>
    <message>
        <source>Draft invoice</source>
        <translation>مسودة فاتورة</translation>
    </message>
    <message>
        <source>Draft reminders</source>
        <translation>صياغة تذكيرات</translation>
    </message>
    <message>
        <source>Draft short payment reminders for the overdue invoices, oldest first.</source>
        <translation>صغ تذكيرات دفع قصيرة للفواتير المتأخرة، الأقدم أولًا.</translation>
    </message>
    <message>
        <source>Drafted an entry</source>
        <translation>صاغ قيدًا</translation>
    </message>
    <message>
        <source>Drafted an invoice or bill</source>
        <translation>صاغ فاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>Drafting an entry</source>
        <translation>يصوغ قيدًا</translation>
    </message>
    <message>
        <source>Drafting an invoice or bill</source>
        <translation>يصوغ فاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>Due %@</source>
        <translation>تستحق %@</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>سابقًا</translation>
    </message>
    <message>
        <source>Earlier chats</source>
        <translation>المحادثات السابقة</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>الجهد</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>رُحّل القيد</translation>
    </message>
    <message>
        <source>Esc stops · the reply so far is kept</source>
        <translation>‏Esc يوقف · يبقى الرد حتى الآن</translation>
    </message>
    <message>
        <source>Every change waits for your Approve</source>
        <translation>كل تغيير ينتظر موافقتك</translation>
    </message>
    <message>
        <source>Every change waits in the chat for Approve or Decline.</source>
        <translation>كل تغيير ينتظر في المحادثة موافقة أو رفضًا.</translation>
    </message>
    <message>
        <source>Export the profit and loss from %@ to %@ as a PDF.</source>
        <translation>صدّر قائمة الدخل من %@ إلى %@ بصيغة PDF.</translation>
    </message>
    <message>
        <source>For %@</source>
        <translation>لـ %@</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Higher effort thinks longer and uses more of your limit.</source>
        <translation>الجهد الأعلى يفكّر لوقت أطول ويستهلك أكثر من حدّك.</translation>
    </message>
    <message>
        <source>Imported a statement</source>
        <translation>استورد كشفًا</translation>
    </message>
    <message>
        <source>Importing a statement</source>
        <translation>يستورد كشفًا</translation>
    </message>
    <message>
        <source>Invoice issued</source>
        <translation>أُصدرت الفاتورة</translation>
    </message>
    <message>
        <source>Issued %@</source>
        <translation>أُصدرت %@</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>الانتقال إلى الأحدث</translation>
    </message>
    <message>
        <source>Jump to latest · writing</source>
        <translation>الانتقال إلى الأحدث · يكتب</translation>
    </message>
    <message numerus="yes">
        <source>Kept %ld days on this computer · change in Settings</source>
        <translation>
            <numerusform>تُحفظ لمدة %ld يوم على هذا الحاسوب · غيّر ذلك في الإعدادات</numerusform>
            <numerusform>تُحفظ لمدة يوم واحد على هذا الحاسوب · غيّر ذلك في الإعدادات</numerusform>
            <numerusform>تُحفظ لمدة يومين على هذا الحاسوب · غيّر ذلك في الإعدادات</numerusform>
            <numerusform>تُحفظ لمدة %ld أيام على هذا الحاسوب · غيّر ذلك في الإعدادات</numerusform>
            <numerusform>تُحفظ لمدة %ld يومًا على هذا الحاسوب · غيّر ذلك في الإعدادات</numerusform>
            <numerusform>تُحفظ لمدة %ld يوم على هذا الحاسوب · غيّر ذلك في الإعدادات</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer until you clear them</source>
        <translation>تُحفظ على هذا الحاسوب حتى تمسحها</translation>
    </message>
    <message>
        <source>Look at the attached files.</source>
        <translation>انظر في الملفات المرفقة.</translation>
    </message>
    <message>
        <source>Looked at accounts</source>
        <translation>نظر في الحسابات</translation>
    </message>
    <message>
        <source>Looked at contacts</source>
        <translation>نظر في جهات الاتصال</translation>
    </message>
    <message>
        <source>Looked at invoices and bills</source>
        <translation>نظر في الفواتير وفواتير الموردين</translation>
    </message>
    <message>
        <source>Looking at accounts</source>
        <translation>ينظر في الحسابات</translation>
    </message>
    <message>
        <source>Looking at contacts</source>
        <translation>ينظر في جهات الاتصال</translation>
    </message>
    <message>
        <source>Looking at invoices and bills</source>
        <translation>ينظر في الفواتير وفواتير الموردين</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Made a PDF</source>
        <translation>أنشأ ملف PDF</translation>
    </message>
    <message>
        <source>Made an invoice for the sale</source>
        <translation>أنشأ فاتورة للبيع</translation>
    </message>
    <message>
        <source>Make an invoice</source>
        <translation>إنشاء فاتورة</translation>
    </message>
    <message>
        <source>Make an invoice for the sale %@ that replaces it, so the income counts once.</source>
        <translation>أنشئ فاتورة للبيع %@ تحل محله، حتى يُحتسب الدخل مرة واحدة.</translation>
    </message>
    <message>
        <source>Making a PDF</source>
        <translation>ينشئ ملف PDF</translation>
    </message>
    <message>
        <source>Making an invoice for the sale</source>
        <translation>ينشئ فاتورة للبيع</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Mention an account or contact</source>
        <translation>الإشارة إلى حساب أو جهة اتصال</translation>
    </message>
    <message>
        <source>Model name, e.g. gpt-5-codex</source>
        <translation>اسم النموذج، مثل gpt-5-codex</translation>
    </message>
    <message>
        <source>Needs permission</source>
        <translation>يحتاج إذنًا</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>محادثة جديدة</translation>
    </message>
    <message>
        <source>No bill is overdue now.</source>
        <translation>لا توجد فاتورة مورد متأخرة الآن.</translation>
    </message>
    <message>
        <source>No chat matches.</source>
        <translation>لا توجد محادثة مطابقة.</translation>
    </message>
    <message>
        <source>No longer available</source>
        <translation>لم يعد متاحًا</translation>
    </message>
    <message>
        <source>No longer waiting</source>
        <translation>لم يعد ينتظر</translation>
    </message>
    <message>
        <source>No matching account or contact</source>
        <translation>لا يوجد حساب أو جهة اتصال مطابقة</translation>
    </message>
    <message>
        <source>Not available for the same reason.</source>
        <translation>غير متاح للسبب نفسه.</translation>
    </message>
    <message>
        <source>Not available: Settings → AI agents lets %@ read only.</source>
        <translation>غير متاح: الإعدادات ← وكلاء الذكاء الاصطناعي تسمح لـ %@ بالقراءة فقط.</translation>
    </message>
    <message>
        <source>Nothing is overdue now.</source>
        <translation>لا شيء متأخر الآن.</translation>
    </message>
    <message>
        <source>Nothing was sent, and nothing in your books changed.</source>
        <translation>لم يُرسل شيء، ولم يتغيّر شيء في دفاترك.</translation>
    </message>
    <message>
        <source>Off, in every mode: %@</source>
        <translation>متوقف في كل الأوضاع: %@</translation>
    </message>
    <message>
        <source>Off: none</source>
        <translation>متوقف: لا شيء</translation>
    </message>
    <message>
        <source>Open AI agents settings</source>
        <translation>فتح إعدادات وكلاء الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Open AI agents settings…</source>
        <translation>فتح إعدادات وكلاء الذكاء الاصطناعي…</translation>
    </message>
    <message>
        <source>Open in Bills</source>
        <translation>فتح في فواتير الموردين</translation>
    </message>
    <message>
        <source>Open in Invoices</source>
        <translation>فتح في الفواتير</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>فتح التقرير</translation>
    </message>
    <message>
        <source>Overdue bills</source>
        <translation>فواتير موردين متأخرة</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>فواتير متأخرة</translation>
    </message>
    <message>
        <source>Raise the limit</source>
        <translation>رفع الحد</translation>
    </message>
    <message>
        <source>Ran a report</source>
        <translation>شغّل تقريرًا</translation>
    </message>
    <message>
        <source>Read a ledger</source>
        <translation>قرأ دفتر أستاذ</translation>
    </message>
    <message>
        <source>Read key figures</source>
        <translation>قرأ الأرقام الرئيسية</translation>
    </message>
    <message>
        <source>Read profit and loss</source>
        <translation>قرأ قائمة الدخل</translation>
    </message>
    <message>
        <source>Read the balance sheet</source>
        <translation>قرأ الميزانية العمومية</translation>
    </message>
    <message>
        <source>Read the forecast</source>
        <translation>قرأ التوقعات</translation>
    </message>
    <message>
        <source>Read the guide</source>
        <translation>قرأ الدليل</translation>
    </message>
    <message>
        <source>Read the overview</source>
        <translation>قرأ النظرة العامة</translation>
    </message>
    <message>
        <source>Reading a ledger</source>
        <translation>يقرأ دفتر أستاذ</translation>
    </message>
    <message>
        <source>Reading key figures</source>
        <translation>يقرأ الأرقام الرئيسية</translation>
    </message>
    <message>
        <source>Reading profit and loss</source>
        <translation>يقرأ قائمة الدخل</translation>
    </message>
    <message>
        <source>Reading the balance sheet</source>
        <translation>يقرأ الميزانية العمومية</translation>
    </message>
    <message>
        <source>Reading the forecast</source>
        <translation>يقرأ التوقعات</translation>
    </message>
    <message>
        <source>Reading the guide</source>
        <translation>يقرأ الدليل</translation>
    </message>
    <message>
        <source>Reading the overview</source>
        <translation>يقرأ النظرة العامة</translation>
    </message>
    <message>
        <source>Reads and answers. Nothing in the books can change.</source>
        <translation>يقرأ ويجيب. لا يمكن أن يتغيّر شيء في الدفاتر.</translation>
    </message>
    <message>
        <source>Reads only · nothing in the books can change</source>
        <translation>يقرأ فقط · لا يمكن أن يتغيّر شيء في الدفاتر</translation>
    </message>
    <message>
        <source>Recorded a payment</source>
        <translation>سجّل دفعة</translation>
    </message>
    <message>
        <source>Recorded a trade</source>
        <translation>سجّل صفقة</translation>
    </message>
    <message>
        <source>Recorded transactions</source>
        <translation>سجّل المعاملات</translation>
    </message>
    <message>
        <source>Recording a payment</source>
        <translation>يسجّل دفعة</translation>
    </message>
    <message>
        <source>Recording a trade</source>
        <translation>يسجّل صفقة</translation>
    </message>
    <message>
        <source>Recording transactions</source>
        <translation>يسجّل المعاملات</translation>
    </message>
    <message>
        <source>Remove what changed first, or decline.</source>
        <translation>أزل ما تغيّر أولًا، أو ارفض.</translation>
    </message>
    <message>
        <source>Replaced by invoice %@, so the income counts once</source>
        <translation>استُبدل بالفاتورة %@، حتى يُحتسب الدخل مرة واحدة</translation>
    </message>
    <message>
        <source>Replaces %@, now voided, so the income counts once</source>
        <translation>تحل محل %@، الملغى الآن، حتى يُحتسب الدخل مرة واحدة</translation>
    </message>
    <message>
        <source>Resets %@</source>
        <translation>يُعاد الضبط في %@</translation>
    </message>
    <message>
        <source>Results vary by model: larger ones are more careful with your books.</source>
        <translation>تختلف النتائج حسب النموذج: النماذج الأكبر أكثر حرصًا على دفاترك.</translation>
    </message>
    <message>
        <source>Running a report</source>
        <translation>يشغّل تقريرًا</translation>
    </message>
    <message>
        <source>Runs %@ on this computer with your own sign-in, connected to these books over MCP.</source>
        <translation>يشغّل %@ على هذا الحاسوب بتسجيل دخولك، متصلًا بهذه الدفاتر عبر MCP.</translation>
    </message>
    <message>
        <source>Runs %@ on this computer. Nothing leaves it.</source>
        <translation>يشغّل %@ على هذا الحاسوب. لا شيء يغادره.</translation>
    </message>
    <message>
        <source>Sale recorded</source>
        <translation>سُجّل البيع</translation>
    </message>
    <message>
        <source>Saved a contact</source>
        <translation>حفظ جهة اتصال</translation>
    </message>
    <message>
        <source>Saving a contact</source>
        <translation>يحفظ جهة اتصال</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>البحث في المحادثات</translation>
    </message>
    <message>
        <source>Searched entries</source>
        <translation>بحث في القيود</translation>
    </message>
    <message>
        <source>Searching entries</source>
        <translation>يبحث في القيود</translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>عرض النشاط</translation>
    </message>
    <message>
        <source>Sees: %@ · %@</source>
        <translation>يرى: %@ · %@</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Set by Settings → AI agents · read only</source>
        <translation>تحدده الإعدادات ← وكلاء الذكاء الاصطناعي · قراءة فقط</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>إيقاف (Esc)</translation>
    </message>
    <message>
        <source>Stopped by you.</source>
        <translation>أوقفته أنت.</translation>
    </message>
    <message>
        <source>The books moved on: %@ has a payment now.</source>
        <translation>تغيّرت الدفاتر: لدى %@ دفعة الآن.</translation>
    </message>
    <message>
        <source>The only mode Settings allows now.</source>
        <translation>الوضع الوحيد الذي تسمح به الإعدادات الآن.</translation>
    </message>
    <message>
        <source>The reply stopped before its next step.</source>
        <translation>توقف الرد قبل خطوته التالية.</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>التفكير</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>يفكّر…</translation>
    </message>
    <message>
        <source>This chat · %@</source>
        <translation>هذه المحادثة · %@</translation>
    </message>
    <message>
        <source>This key has used %@ of its %@ limit this month.</source>
        <translation>استخدم هذا المفتاح %@ من حده البالغ %@ هذا الشهر.</translation>
    </message>
    <message>
        <source>Thought it through</source>
        <translation>فكّر في الأمر</translation>
    </message>
    <message>
        <source>Undone by you at %@ · still in Activity</source>
        <translation>تراجعت عنه في %@ · ما زال في النشاط</translation>
    </message>
    <message>
        <source>Undone since · still in Activity</source>
        <translation>تم التراجع منذ ذلك · ما زال في النشاط</translation>
    </message>
    <message>
        <source>Undone · removed from the books</source>
        <translation>تم التراجع · أُزيل من الدفاتر</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>استخدام</translation>
    </message>
    <message numerus="yes">
        <source>Used %ld tools</source>
        <translation>
            <numerusform>استخدم %ld أداة</numerusform>
            <numerusform>استخدم أداةً واحدةً</numerusform>
            <numerusform>استخدم أداتين</numerusform>
            <numerusform>استخدم %ld أدوات</numerusform>
            <numerusform>استخدم %ld أداةً</numerusform>
            <numerusform>استخدم %ld أداة</numerusform>
        </translation>
    </message>
    <message>
        <source>Used 1 tool</source>
        <translation>استخدم أداة واحدة</translation>
    </message>
    <message>
        <source>Uses %@ with your %@ key. What it reads from these books is sent to %@.</source>
        <translation>يستخدم %@ بمفتاح %@ الخاص بك. ما يقرؤه من هذه الدفاتر يُرسل إلى %@.</translation>
    </message>
    <message>
        <source>Voided an entry</source>
        <translation>ألغى قيدًا</translation>
    </message>
    <message>
        <source>Voided an invoice or bill</source>
        <translation>ألغى فاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>Voiding an entry</source>
        <translation>يلغي قيدًا</translation>
    </message>
    <message>
        <source>Voiding an invoice or bill</source>
        <translation>يلغي فاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>Waiting for you · %@</source>
        <translation>بانتظارك · %@</translation>
    </message>
    <message>
        <source>Waiting for you · enter bill</source>
        <translation>بانتظارك · إدخال فاتورة المورد</translation>
    </message>
    <message>
        <source>Waiting for you · issue invoice</source>
        <translation>بانتظارك · إصدار الفاتورة</translation>
    </message>
    <message>
        <source>Waiting for you · post entry</source>
        <translation>بانتظارك · ترحيل القيد</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, even in Auto.</source>
        <translation>ينتظر لأن الإعدادات ← وكلاء الذكاء الاصطناعي تسأل أولًا عن %@، حتى في الوضع التلقائي.</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, in every chat mode.</source>
        <translation>ينتظر لأن الإعدادات ← وكلاء الذكاء الاصطناعي تسأل أولًا عن %@، في كل أوضاع المحادثة.</translation>
    </message>
    <message>
        <source>Waits because this chat is set to Needs permission.</source>
        <translation>ينتظر لأن هذه المحادثة مضبوطة على «يحتاج إذنًا».</translation>
    </message>
    <message>
        <source>Write a short payment request for %@ that I can send to %@.</source>
        <translation>اكتب طلب دفع قصيرًا لـ %@ يمكنني إرساله إلى %@.</translation>
    </message>
    <message>
        <source>Write the request</source>
        <translation>اكتب الطلب</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>You can also export this profit and loss.</source>
        <translation>يمكنك أيضًا تصدير قائمة الدخل هذه.</translation>
    </message>
    <message>
        <source>You can also make an invoice for this sale.</source>
        <translation>يمكنك أيضًا إنشاء فاتورة لهذا البيع.</translation>
    </message>
    <message>
        <source>You can also send %@ a payment request.</source>
        <translation>يمكنك أيضًا إرسال طلب دفع إلى %@.</translation>
    </message>
    <message>
        <source>app’s own</source>
        <translation>الخاص بالتطبيق</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>careful work</source>
        <translation>عمل متأنٍ</translation>
    </message>
    <message>
        <source>change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>deepest</source>
        <translation>الأعمق</translation>
    </message>
    <message>
        <source>done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>الأسرع</translation>
    </message>
    <message>
        <source>free</source>
        <translation>مجاني</translation>
    </message>
    <message>
        <source>from Codex settings</source>
        <translation>من إعدادات Codex</translation>
    </message>
    <message>
        <source>invoice made</source>
        <translation>أُنشئت الفاتورة</translation>
    </message>
    <message>
        <source>issue</source>
        <translation>إصدار</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>صادرة</translation>
    </message>
    <message>
        <source>journal entry</source>
        <translation>قيد يومية</translation>
    </message>
    <message>
        <source>made by %@</source>
        <translation>أعدّه %@</translation>
    </message>
    <message>
        <source>make invoice</source>
        <translation>إنشاء فاتورة</translation>
    </message>
    <message>
        <source>money in</source>
        <translation>أموال واردة</translation>
    </message>
    <message>
        <source>money out</source>
        <translation>أموال صادرة</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>غير مثبّت</translation>
    </message>
    <message>
        <source>payment recorded</source>
        <translation>سُجّلت الدفعة</translation>
    </message>
    <message>
        <source>post entry</source>
        <translation>ترحيل القيد</translation>
    </message>
    <message>
        <source>posted</source>
        <translation>مُرحّل</translation>
    </message>
    <message>
        <source>private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>quick answers</source>
        <translation>إجابات سريعة</translation>
    </message>
    <message>
        <source>rate %@</source>
        <translation>السعر %@</translation>
    </message>
    <message>
        <source>record payment</source>
        <translation>تسجيل دفعة</translation>
    </message>
    <message>
        <source>record trade</source>
        <translation>تسجيل صفقة</translation>
    </message>
    <message>
        <source>save contact</source>
        <translation>حفظ جهة الاتصال</translation>
    </message>
    <message>
        <source>set rate</source>
        <translation>تحديد السعر</translation>
    </message>
    <message>
        <source>the customer</source>
        <translation>العميل</translation>
    </message>
    <message>
        <source>trade recorded</source>
        <translation>سُجّلت الصفقة</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>void</source>
        <translation>إبطال</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>مفتاحك</translation>
    </message>
    <message>
        <source>your plan</source>
        <translation>خطتك</translation>
    </message>
    <message>
        <source>Settings → AI agents · the ceiling</source>
        <translation>الإعدادات ← وكلاء الذكاء الاصطناعي · الحد الأعلى</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>رصيد %@</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>لا يزال من الممكن قيد %@ وحده.</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>لا يوجد سعر لـ %@ في %@، لذا لا يُحوَّل</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>لا توجد أسعار لـ %@ في %@، لذا لا تُحوَّل</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ مستبعد · لا يوجد سعر في %@</translation>
    </message>
    <message>
        <source>%@ at cost · no %@ rate</source>
        <translation>%@ بالتكلفة · لا يوجد سعر في %@</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ غير محوَّل</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>%@ فقط</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>إعادة تقييم %@</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ بانتظار سعر.</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ هو %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · أُعيد تقييمه</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · محفوظ من %@</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld موجودة في دفاترك بالفعل</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld عملات · بـ %@ بأسعار %@</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld في فترة مقفلة</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld مؤجلة · بلا فئة أو غير محددة</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld تحتاج إلى فئة</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld جاهزة</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows</source>
        <translation>
            <numerusform>لا صفوف</numerusform>
            <numerusform>صف واحد</numerusform>
            <numerusform>صفان</numerusform>
            <numerusform>%ld صفوف</numerusform>
            <numerusform>%ld صفًا</numerusform>
            <numerusform>%ld صف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>
            <numerusform>%ld صف بلا تاريخ أو مبلغ مقروء وسيتم تخطيه: %@</numerusform>
            <numerusform>صف واحد بلا تاريخ أو مبلغ مقروء وسيتم تخطيه: %2$@</numerusform>
            <numerusform>صفان بلا تاريخ أو مبلغ مقروء وسيتم تخطيهما: %2$@</numerusform>
            <numerusform>%ld صفوف بلا تاريخ أو مبلغ مقروء وسيتم تخطيها: %@</numerusform>
            <numerusform>%ld صفًا بلا تاريخ أو مبلغ مقروء وسيتم تخطيها: %@</numerusform>
            <numerusform>%ld صف بلا تاريخ أو مبلغ مقروء وسيتم تخطيها: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>تم تخطي %ld · موجودة في دفاترك بالفعل</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>تم تخطي %ld · في فترة مقفلة</translation>
    </message>
    <message numerus="yes">
        <source>%ld transactions added to %@</source>
        <translation>
            <numerusform>أُضيفت %ld معاملة إلى %@</numerusform>
            <numerusform>أُضيفت معاملة واحدة إلى %2$@</numerusform>
            <numerusform>أُضيفت معاملتان إلى %2$@</numerusform>
            <numerusform>أُضيفت %ld معاملات إلى %@</numerusform>
            <numerusform>أُضيفت %ld معاملةً إلى %@</numerusform>
            <numerusform>أُضيفت %ld معاملة إلى %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>يستخدم قيد واحد هذا الحساب (الرصيد %@)، لذا لا يمكن حذفه. أرشفه بدلًا من ذلك: يبقى سجله في تقاريرك.</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>ملف CSV أو Excel منزَّل من موقع البنك.</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>تبقى البطاقة الدائنة ضمن البطاقات: لا يُضاف هذا المبلغ إلى النقد.</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>يمكن لمحفظة متعددة العملات (Wise وRevolut) أن تحمل عدة عملات.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>إضافة قاعدة</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>الكل %ld</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>موجودة في دفاترك بالفعل · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>استخدم %@ دائمًا للأوصاف التي تحتوي على</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>الاستيراد تغيير واحد. تراجع عنه من النتيجة أو من النشاط.</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>الرصيد (للتحقق فقط)</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>التحقق من الرصيد: ينتهي الملف عند %@ في %@، وكذلك %@ في ذلك اليوم. إنهما متطابقان.</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>التحقق من الرصيد: ينتهي الملف عند %@ في %@، لكن %@ يُظهر %@ في ذلك اليوم. أجرِ التسوية لإيجاد الفرق.</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>البنك والنقد أصول ضمن النقد والبنوك. البطاقة التزام ضمن بطاقات الائتمان، وتظهر كمبلغ مستحق.</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>استيراد البنك</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>تعرض البنوك الحسابات التي توجد فيها أموالك، مع أرصدتها بكل عملة. أضف حسابًا، ثم استورد كشوفه لإدخال ما جرى.</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>قيد إعادة تقييم %@</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>قيد إعادة التقييم</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>قُيِّد %@ في %@ بتاريخ %@.</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>قُيِّدت إعادة تقييم %@ · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>مقيد · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>أدخل المعاملات من ملف كشف حساب. تختار القواعد الفئة، ويتعلم Kelvo أيضًا مما اخترته من قبل.</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>حسب العملة</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>العمود في الملف</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>جهة الاتصال</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>تُعرض البطاقات منفصلة عن النقد: ما تدين به يظهر كمبلغ مستحق، لا بإشارة سالب أبدًا، ولا يُطرح من النقد.</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>تُفحص بالترتيب. تُطبَّق أول قاعدة يظهر نصها في الوصف.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>اختر حسابًا بنكيًا</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>اختر فئة…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>اختر كشف حساب (CSV أو Excel) منزَّلًا من موقع البنك</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>اختر ملفًا…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>اختر أعمدة التاريخ والوصف والمبلغ</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>العمود %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>تعذّر قيد إعادة التقييم</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>تعذّر استيراد كشف الحساب</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>التواريخ</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>حذف القاعدة</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>حذف القاعدة %ld؟</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>اكتشاف مجددًا</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>نزّله من موقع البنك. يتذكر Kelvo الأعمدة لكل حساب.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>أفلت كشف حساب CSV أو Excel هنا</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>ربح/خسارة الصرف</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>الصفوف الأولى</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>الصرف · %@</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>الصف الأول عناوين</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>نشاط العملات الأجنبية</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>عُثر على التواريخ والأوصاف والمبالغ في %ld من %ld صفوف</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>من قاعدتك</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>مخفي من القوائم ومن البنوك؛ يبقى في التقارير.</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld transactions</source>
        <translation>
            <numerusform>استيراد %ld معاملة</numerusform>
            <numerusform>استيراد معاملة واحدة</numerusform>
            <numerusform>استيراد معاملتين</numerusform>
            <numerusform>استيراد %ld معاملات</numerusform>
            <numerusform>استيراد %ld معاملةً</numerusform>
            <numerusform>استيراد %ld معاملة</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>استيراد معاملة واحدة</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>استيراد كشف حساب</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>استيراد %ld من %ld</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>تتوقف عمليات الاستيراد عن استخدامها. القيود السابقة لا تتغير.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>الوارد %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>في فترة مقفلة</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>في فترة مقفلة · الدفاتر مقفلة حتى %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>رصيد دائن على البطاقة</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>دائنة: دفعت أكثر مما أنفقت</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>وارد أو صادر حسب المبلغ</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>لم يجد Kelvo أي صفوف فيه. تحقق من أنه كشف الحساب بصيغة CSV أو Excel.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>يقرأ Kelvo ملفات CSV وExcel. نزّل كشف الحساب من البنك بإحدى هاتين الصيغتين وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>يتذكر Kelvo هذه الاختيارات لـ %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>آخر استيراد %@</translation>
    </message>
    <message numerus="yes">
        <source>Like %ld past entries</source>
        <translation>
            <numerusform>مثل %ld قيد سابق</numerusform>
            <numerusform>مثل قيد سابق واحد</numerusform>
            <numerusform>مثل قيدين سابقين</numerusform>
            <numerusform>مثل %ld قيود سابقة</numerusform>
            <numerusform>مثل %ld قيدًا سابقًا</numerusform>
            <numerusform>مثل %ld قيد سابق</numerusform>
        </translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>مثل قيد سابق واحد</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>تعيين كبنك</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>السالب يعني أموالًا واردة</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>السالب يعني أموالًا صادرة</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>الوارد والصادر في عمودين منفصلين</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>صافي الربح %@ ← %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>صافي الخسارة %@ ← %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>لم يُستخدم قط</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>حساب بنكي جديد</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>لا يوجد سعر %@</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>لا توجد حسابات بنك أو نقد أو بطاقات بعد</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>تعذّرت قراءة أي تاريخ في هذا الملف بهذه الاختيارات. تحقق من العمود الذي يحمل التاريخ وطريقة كتابته.</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>لا يوجد سعر</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>لا يوجد سعر في %@</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>لا توجد قواعد بعد. حدّد «استخدم هذا دائمًا» أثناء مراجعة استيراد، أو أضف قاعدة هنا.</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>لم يُستورد أي كشف حساب بعد</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>لا يطابق أي من التواريخ الـ %ld هذا الترتيب.</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>لا شيء للمراجعة حتى تمكن قراءة التواريخ.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>أو عيّن حسابًا لديك بالفعل · حسابات الأصول ضمن النقد والبنوك</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>الصادر %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>مستحق على البطاقة</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>مدفوع للبطاقة بما يتجاوز المنفق</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>الأسعار</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>جارٍ قراءة الملف…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>تسوية %@</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>مُسوّى حتى %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>تسجيل دفعة لهذه البطاقة ←</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>لا يمكن إزالة عملة لا يزال يحملها (%@).</translation>
    </message>
    <message numerus="yes">
        <source>Review %ld rows</source>
        <translation>
            <numerusform>مراجعة %ld صف</numerusform>
            <numerusform>مراجعة صف واحد</numerusform>
            <numerusform>مراجعة صفين</numerusform>
            <numerusform>مراجعة %ld صفوف</numerusform>
            <numerusform>مراجعة %ld صفًا</numerusform>
            <numerusform>مراجعة %ld صف</numerusform>
        </translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>مراجعة صف واحد</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>القواعد</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>حفظ القاعدة</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>تعيين سعر %@…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>تعيين الأسعار…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>تعيين السعر…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>عرض الكل (%ld)</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>عرض آخر %ld</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>تخطي هذا العمود</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>المنفق منذ آخر دفعة</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>تم استيراد كشف الحساب</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>كشوف الحساب</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>الاختيارات المحفوظة من استيراد %@</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>الاختيارات المحفوظة</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>هذه الاختيارات</translation>
    </message>
    <message numerus="yes">
        <source>These choices read 0 of %ld rows</source>
        <translation>
            <numerusform>تقرأ هذه الاختيارات ٠ من %ld صف</numerusform>
            <numerusform>تقرأ هذه الاختيارات ٠ من صف واحد</numerusform>
            <numerusform>تقرأ هذه الاختيارات ٠ من صفين</numerusform>
            <numerusform>تقرأ هذه الاختيارات ٠ من %ld صفوف</numerusform>
            <numerusform>تقرأ هذه الاختيارات ٠ من %ld صفًا</numerusform>
            <numerusform>تقرأ هذه الاختيارات ٠ من %ld صف</numerusform>
        </translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>يمكن استيرادها مجددًا؛ ويُتعرَّف على الصفوف المضافة بالفعل.</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>يحتوي هذا الملف على أكثر مما يستطيع Kelvo قراءته دفعة واحدة</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>هذا الملف كبير جدًا</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>يبدو هذا الملف فارغًا</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>يكتب هذا الملف التواريخ بالشكل %@ (%@). %@ تتوقع %@، لذا تعذّرت قراءة أي تاريخ.</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>هذا ليس مصنف Excel يستطيع Kelvo قراءته. احفظه بصيغة ‎.xlsx أو CSV وحاول مجددًا.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>لإدخال سجله، استورد كشف حساب بعد إضافته.</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>اكتب النص المطلوب مطابقته واختر فئة.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>اكتب النص المطلوب مطابقته.</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>استخدام كـ</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>الاستخدام</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>التراجع عن الاستيراد</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>فرق صرف غير محقق · %@</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>استُخدم مع جهة الاتصال هذه من قبل</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>عرض القيد</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>عرض الأستاذ</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>عندما يحتوي الوصف على</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>ما ستدفعه لمُصدر البطاقة</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>بدون سعر %@ لـ %@، يُستبعد %@ من النقد ولا يمكن إعادة تقييمه.</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>بأسعار %@</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>مقيد</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>مثلًا: AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>مثلًا: الراجحي الحساب الجاري</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>آخر قيد %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>آخر استيراد %@ (%@)</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>لا قيود بعد</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>لا استيراد بعد</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>لا يوجد سعر</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>غير محوَّل</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>غير محتسب</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>تساوي الآن %@ بسعر %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>في الدفاتر بـ %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>حُفظ كقاعدة</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>«%@»: تتوقف عمليات الاستيراد عن استخدامها. القيود السابقة لا تتغير.</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ رصيد دائن</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%@ قيد التقدم · تم تحديد %ld من %ld · الفرق %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>تمت تسوية %@ · تم تحديد %ld · الرصيد الختامي %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>تمت تسوية %@ · لا معاملات · الرصيد الختامي %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries in the books</source>
        <translation>
            <numerusform>%ld قيد في الدفاتر</numerusform>
            <numerusform>قيد واحد في الدفاتر</numerusform>
            <numerusform>قيدان في الدفاتر</numerusform>
            <numerusform>%ld قيود في الدفاتر</numerusform>
            <numerusform>%ld قيدًا في الدفاتر</numerusform>
            <numerusform>%ld قيد في الدفاتر</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld من %ld قيود موجودة في كشف الحساب هذا.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>تم تحديد %ld من %ld</translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry</source>
        <translation>
            <numerusform>%ld سطر من كشف الحساب بلا قيد</numerusform>
            <numerusform>سطر واحد من كشف الحساب بلا قيد</numerusform>
            <numerusform>سطران من كشف الحساب بلا قيد</numerusform>
            <numerusform>%ld أسطر من كشف الحساب بلا قيد</numerusform>
            <numerusform>%ld سطرًا من كشف الحساب بلا قيد</numerusform>
            <numerusform>%ld سطر من كشف الحساب بلا قيد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statements</source>
        <translation>
            <numerusform>%ld كشف حساب</numerusform>
            <numerusform>كشف حساب واحد</numerusform>
            <numerusform>كشفا حساب</numerusform>
            <numerusform>%ld كشوف حساب</numerusform>
            <numerusform>%ld كشف حساب</numerusform>
            <numerusform>%ld كشف حساب</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>تم تحديد %ld</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>سطر واحد من كشف الحساب (%@ · %@ · %@) يشبه %@ بتاريخ %@. يعرض الملخص تحديده.</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>سطر واحد من كشف الحساب بلا قيد. إنه في الملخص، جاهز للإضافة.</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>سطر واحد من كشف الحساب يشبه %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>الفرق صفر دون تحديد أي شيء قد يعني أن التحديد لم يبدأ بعد. حدّد ما يظهر في كشف الحساب، أو أكّد أنه فارغ.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>حسابات يمكن تسويتها</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>أضفه وسيعود بتاريخ %@ محدّدًا.</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>إضافة معاملة ناقصة…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>إضافة الناقص…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>إضافة هذا السطر…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>أضفتَه أنت</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>المبلغ المستحق</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>كما يظهر في كشف الحساب؛ بإشارة سالب إن كان مكشوفًا.</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>لا يمكن الإنهاء بعد</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>رسم</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>رسوم</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>رسوم محدّدة · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>إقفال الدفاتر حتى %@…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>الرصيد الختامي في كشف الحساب</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>انسخ قيمتين من كشف حساب %@، ثم حدّد كل قيد يظهر فيه.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>تعذّر التجاهل</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>تعذّر البدء</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>يغطي %@ – %@</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>تجاهل هذه التسوية؟</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>تجاهل…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>تم تحديد كل شيء</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>كل شيء يطابق كشف الحساب.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>إنهاء التسوية</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>يصبح الإنهاء ممكنًا عندما يكون الفرق %@. المتبقي %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>انتهت في %@. هذه التحديدات مقفلة؛ لتغيير أحدها، أعد فتح %@ أدناه.</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>أول كشف حساب · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>من %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>من كشوف حساب سابقة</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>السجل · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>إن كانا كلاهما في كشف حسابك، فحدّدهما.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>إن كان في كشف حسابك، فحدّده.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>إن أظهر كشف الحساب فوائد أو رسمًا أو خصمًا لم تسجّله، فأضفه. وتحقق أيضًا من رصيد كشف الحساب بحثًا عن خطأ في الكتابة.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>قيد التقدم · تم تحديد %ld من %ld</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>تُمسح تحديداتها. لا تتغير قيودك.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>يمكن تغيير تحديداتها مجددًا. أنهها مرة أخرى عندما تصبح صحيحة.</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>يطابق الفرق</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>الوارد المحدّد · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>الصادر المحدّد · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>لا يُظهر كشف حسابي أي معاملات لهذه الفترة وينتهي عند %@.</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>لا توجد حسابات للتسوية بعد</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>غير محدّد</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>لا شيء في القائمة يبلغ مجموعه %@</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>لم يُحدَّد شيء، لذا فالفرق الصفري لا يثبت شيئًا بعد.</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>لا شيء في كشف الحساب هذا يسير في هذا الاتجاه.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>
            <numerusform>لم يُحدَّد شيء: %ld قيد مؤرخ في الفترة لكنه لم يُعلَّم على أنه في كشف الحساب.</numerusform>
            <numerusform>لم يُحدَّد شيء: قيد واحد مؤرخ في الفترة لكنه لم يُعلَّم على أنه في كشف الحساب.</numerusform>
            <numerusform>لم يُحدَّد شيء: قيدان مؤرخان في الفترة لكن لم يُعلَّم أي منهما على أنه في كشف الحساب.</numerusform>
            <numerusform>لم يُحدَّد شيء: %ld قيود مؤرخة في الفترة لكن لم يُعلَّم أي منها على أنه في كشف الحساب.</numerusform>
            <numerusform>لم يُحدَّد شيء: %ld قيدًا مؤرخة في الفترة لكن لم يُعلَّم أي منها على أنه في كشف الحساب.</numerusform>
            <numerusform>لم يُحدَّد شيء: %ld قيد مؤرخة في الفترة لكن لم يُعلَّم أي منها على أنه في كشف الحساب.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>لا شيء لتحديده في كشف الحساب هذا</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>رسم واحد يطابق الفرق</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>قيد واحد يطابق الفرق</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>فتح البنوك</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>أو أرسل كشف الحساب إلى تطبيق الذكاء الاصطناعي: سيحدّده لك لتراجعه.</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>المستحق في البداية</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>المستحق في البداية · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>المستحق حسب كشف الحساب</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>دفعة</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>دفعات محدّدة · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>أعدّه %@</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>أعدّه %@ من %@.</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>أعدّه %@.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>جاهز. الإنهاء يقفل هذه التحديدات الـ %ld.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>جاهز. الإنهاء يقفل هذا التحديد.</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>جاهز. الإنهاء يسجّل كشف حساب فارغًا؛ لم يُحدَّد شيء.</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>تسوية %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>مُسوّى حتى %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>مُسوّى حتى %@ · %@ مستحق</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>تقارن التسوية حساب بنك أو نقد أو بطاقة بكشف حسابه. عيّن حسابًا على أنه من هذا النوع، أو أضف حسابًا جديدًا.</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>إعادة فتح هذه التسوية؟</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>المبلغ نفسه، وتاريخ مختلف. إن كان هو نفسه، فحدّده.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>حفظ لوقت لاحق</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>محفوظة في دفاترك؛ تابع من حيث توقفت.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>يبحث في البيان والرقم والمبلغ.</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>عرض الملخص</translation>
    </message>
    <message numerus="yes">
        <source>Split · %ld accounts</source>
        <translation>
            <numerusform>مقسّم · %ld حساب</numerusform>
            <numerusform>مقسّم · حساب واحد</numerusform>
            <numerusform>مقسّم · حسابان</numerusform>
            <numerusform>مقسّم · %ld حسابات</numerusform>
            <numerusform>مقسّم · %ld حسابًا</numerusform>
            <numerusform>مقسّم · %ld حساب</numerusform>
        </translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>بدء التحديد</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>البداية · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>البداية · الرصيد الافتتاحي</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>يبدأ من %@، الرصيد في %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>يبدأ من %@، الرصيد الختامي لكشف حسابك بتاريخ %@.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>يبدأ من %@.</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>كشف الحساب %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>كشف الحساب %@.</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>رصيد كشف الحساب</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>ينتهي كشف الحساب</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>كشف الحساب · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>الدفاتر مقفلة حتى %@.</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>الدفاتر غير مقفلة بعد.</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>الفرق صفر. راجع التحديدات ثم أنهِ: الإنهاء قرارك.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>لا يُظهر كشف الحساب ولا الدفاتر أي نشاط.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>كشف الحساب أعلى بـ %@ مما حدّدته.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>كشف الحساب أقل بـ %@ مما حدّدته.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>يُظهر كشف الحساب مستحقًا أقل بـ %@ مما حدّدته.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>يُظهر كشف الحساب مستحقًا أكثر بـ %@ مما حدّدته.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>لا توجد قيود على %@ في %@ أو قبله. إن أظهر كشف الحساب فوائد أو رسمًا، فأضفه.</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>كشف الحساب هذا</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>تحديد %@</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>تحديد كليهما</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>تحديده</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>حدّد أو أضف ما لا يزال ناقصًا؛ الإنهاء قرارك.</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>محدّد</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>الرصيد المحدّد</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>المحدّد، مستحق</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>تحويل من %@</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>تحويل إلى %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>قيدان مجموعهما يساوي الفرق</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>اكتب الرصيد الختامي للبدء</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>التراجع عن هذه التسوية لتصحيح تحديداتها</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>ما تقول البطاقة إنك مدين به. إن أظهرت رصيدًا دائنًا لك، فاكتب إشارة سالب.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>ما تقول البطاقة إنك مدين به؛ بإشارة سالب إن كان لك رصيد دائن.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>مع عدم وجود ما يُحدَّد، يحتاج الإنهاء إلى تأكيدك أن كشف الحساب فارغ أيضًا.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>قيمته %@ بسعر اليوم (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>أكّدت أن كشف الحساب لا يُظهر أي معاملات؛ تبقى القيود في الفترة غير محدّدة.</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>الرصيد الختامي</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>ينتهي %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>انتهت %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>لا معاملات</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>أعدّه %@</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>ابحث في البيان أو الرقم أو المبلغ</translation>
    </message>
    <message>
        <source>Add a missing transaction</source>
        <translation>إضافة معاملة ناقصة</translation>
    </message>
    <message>
        <source>Add and tick</source>
        <translation>إضافة وتحديد</translation>
    </message>
    <message>
        <source>Charged to</source>
        <translation>مُحمَّلة على</translation>
    </message>
    <message>
        <source>Couldn’t add the transaction</source>
        <translation>تعذّرت إضافة المعاملة</translation>
    </message>
    <message>
        <source>Difference after adding</source>
        <translation>الفرق بعد الإضافة</translation>
    </message>
    <message>
        <source>From the statement line %@ couldn’t match. It’s dated on the statement and comes back ticked, so the difference reaches %@.</source>
        <translation>من سطر كشف الحساب الذي تعذّر على %@ مطابقته. يُؤرَّخ على كشف الحساب ويعود محدّدًا، فيصل الفرق إلى %@.</translation>
    </message>
    <message>
        <source>In the statement period, %@</source>
        <translation>ضمن فترة كشف الحساب، %@</translation>
    </message>
    <message>
        <source>It’s dated in the statement period and comes back ticked.</source>
        <translation>يُؤرَّخ ضمن فترة كشف الحساب ويعود محدّدًا.</translation>
    </message>
    <message>
        <source>Outside the statement; it will be dated %@</source>
        <translation>خارج كشف الحساب؛ سيُؤرَّخ بتاريخ %@</translation>
    </message>
    <message>
        <source>Paid to</source>
        <translation>دُفعت إلى</translation>
    </message>
    <message>
        <source>Suggested from your import rules</source>
        <translation>مقترحة من قواعد الاستيراد</translation>
    </message>
    <message>
        <source>The account being reconciled</source>
        <translation>الحساب الجارية تسويته</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then try again.</source>
        <translation>لا يوجد سعر %@ لـ %@. أضف سعرًا في الإعدادات ← العملات، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>What the statement says</source>
        <translation>ما يرد في كشف الحساب</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps are waiting for you to look over. They’re already in your books; undo any you don’t want.</source>
        <translation>
            <numerusform>%ld تغيير من تطبيقات الذكاء الاصطناعي بانتظار مراجعتك. إنه في دفاترك بالفعل؛ تراجع عنه إن لم تكن تريده.</numerusform>
            <numerusform>تغيير واحد من تطبيقات الذكاء الاصطناعي بانتظار مراجعتك. إنه في دفاترك بالفعل؛ تراجع عنه إن لم تكن تريده.</numerusform>
            <numerusform>تغييران من تطبيقات الذكاء الاصطناعي بانتظار مراجعتك. إنهما في دفاترك بالفعل؛ تراجع عن أي منهما لا تريده.</numerusform>
            <numerusform>%ld تغييرات من تطبيقات الذكاء الاصطناعي بانتظار مراجعتك. إنها في دفاترك بالفعل؛ تراجع عن أي منها لا تريده.</numerusform>
            <numerusform>%ld تغييرًا من تطبيقات الذكاء الاصطناعي بانتظار مراجعتك. إنها في دفاترك بالفعل؛ تراجع عن أي منها لا تريده.</numerusform>
            <numerusform>%ld تغيير من تطبيقات الذكاء الاصطناعي بانتظار مراجعتك. إنها في دفاترك بالفعل؛ تراجع عن أي منها لا تريده.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of these records changed again since. Undoing would also remove those later changes.</source>
        <translation>تغيّر %ld من هذه السجلات مرة أخرى منذ ذلك الحين. التراجع سيزيل هذه التغييرات اللاحقة أيضًا.</translation>
    </message>
    <message>
        <source>Accounts &amp; tax</source>
        <translation>الحسابات والضرائب</translation>
    </message>
    <message>
        <source>Accounts used by invoices and bills</source>
        <translation>الحسابات التي تستخدمها الفواتير وفواتير الموردين</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>أُضيف</translation>
    </message>
    <message>
        <source>Added %@</source>
        <translation>تمت إضافة %@</translation>
    </message>
    <message numerus="yes">
        <source>Added %ld items</source>
        <translation>
            <numerusform>أُضيف %ld عنصر</numerusform>
            <numerusform>أُضيف عنصر واحد</numerusform>
            <numerusform>أُضيف عنصران</numerusform>
            <numerusform>أُضيفت %ld عناصر</numerusform>
            <numerusform>أُضيف %ld عنصرًا</numerusform>
            <numerusform>أُضيف %ld عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Agent settings</source>
        <translation>إعدادات الوكلاء</translation>
    </message>
    <message>
        <source>Amounts and accounts</source>
        <translation>المبالغ والحسابات</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>أيقونة التطبيق</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>بيانات البنك</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>بيانات النشاط التجاري</translation>
    </message>
    <message>
        <source>Changed %@</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message numerus="yes">
        <source>Changed %ld items</source>
        <translation>
            <numerusform>تغيّر %ld عنصر</numerusform>
            <numerusform>تغيّر عنصر واحد</numerusform>
            <numerusform>تغيّر عنصران</numerusform>
            <numerusform>تغيّرت %ld عناصر</numerusform>
            <numerusform>تغيّر %ld عنصرًا</numerusform>
            <numerusform>تغيّر %ld عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed: %@</source>
        <translation>تغيّر: %@</translation>
    </message>
    <message>
        <source>Closed the books through %@</source>
        <translation>أُقفلت الدفاتر حتى %@</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>تاريخ الإقفال</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>الأرصدة الدائنة</translation>
    </message>
    <message>
        <source>Edited %@</source>
        <translation>تم تعديل %@</translation>
    </message>
    <message>
        <source>Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.</source>
        <translation>كل تغيير على هذه الدفاتر، منك ومن تطبيقات الذكاء الاصطناعي، يظهر هنا لمدة ٩٠ يومًا، ويمكن التراجع عن كل منها.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>أسعار الصرف</translation>
    </message>
    <message>
        <source>Footer note</source>
        <translation>ملاحظة التذييل</translation>
    </message>
    <message>
        <source>Held at</source>
        <translation>محفوظ لدى</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>إخفاء التغييرات</translation>
    </message>
    <message>
        <source>Imported %@</source>
        <translation>تم استيراد %@</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>تصميم الفاتورة</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>بادئة الفاتورة</translation>
    </message>
    <message>
        <source>Issued bill %@</source>
        <translation>تم تسجيل فاتورة المورد %@</translation>
    </message>
    <message>
        <source>Issued invoice %@</source>
        <translation>تم إصدار الفاتورة %@</translation>
    </message>
    <message>
        <source>It’s tied to another record in this change, like an invoice and its entry. Undo the whole change instead.</source>
        <translation>إنه مرتبط بسجل آخر في هذا التغيير، مثل فاتورة وقيدها. تراجع عن التغيير كله بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Kept 90 days</source>
        <translation>يُحفظ ٩٠ يومًا</translation>
    </message>
    <message>
        <source>Kept for 90 days in your books file. Changes in a closed period can’t be undone: reverse them with a journal entry, or reopen the period.</source>
        <translation>يُحفظ لمدة ٩٠ يومًا في ملف دفاترك. لا يمكن التراجع عن التغييرات في فترة مُقفلة: اعكسها بقيد يومية أو أعد فتح الفترة.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>Mark all reviewed</source>
        <translation>وضع علامة مراجَع على الكل</translation>
    </message>
    <message>
        <source>Mark reviewed</source>
        <translation>وضع علامة مراجَع</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>لا شيء للمراجعة</translation>
    </message>
    <message>
        <source>Now posts</source>
        <translation>يُقيّد الآن</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>الترقيم</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Only this record goes back to how it was before the change. The rest of the change stays.</source>
        <translation>هذا السجل وحده يعود كما كان قبل التغيير. يبقى باقي التغيير كما هو.</translation>
    </message>
    <message>
        <source>Open Reconciliation</source>
        <translation>فتح التسوية</translation>
    </message>
    <message>
        <source>Open it where it lives; ‹ brings you back here</source>
        <translation>افتحه في مكانه؛ ‹ يعيدك إلى هنا</translation>
    </message>
    <message>
        <source>Opening date</source>
        <translation>تاريخ البدء</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>سُجّل</translation>
    </message>
    <message>
        <source>Recorded %@</source>
        <translation>تم تسجيل %@</translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries</source>
        <translation>
            <numerusform>سُجّل %ld قيد</numerusform>
            <numerusform>سُجّل قيد واحد</numerusform>
            <numerusform>سُجّل قيدان</numerusform>
            <numerusform>سُجّلت %ld قيود</numerusform>
            <numerusform>سُجّل %ld قيدًا</numerusform>
            <numerusform>سُجّل %ld قيد</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorded a payment on %@</source>
        <translation>تم تسجيل دفعة على %@</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>أُزيل</translation>
    </message>
    <message>
        <source>Removed %@</source>
        <translation>تمت إزالة %@</translation>
    </message>
    <message numerus="yes">
        <source>Removed %ld items</source>
        <translation>
            <numerusform>أُزيل %ld عنصر</numerusform>
            <numerusform>أُزيل عنصر واحد</numerusform>
            <numerusform>أُزيل عنصران</numerusform>
            <numerusform>أُزيلت %ld عناصر</numerusform>
            <numerusform>أُزيل %ld عنصرًا</numerusform>
            <numerusform>أُزيل %ld عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Reopened the books</source>
        <translation>أُعيد فتح الدفاتر</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>استُعيد</translation>
    </message>
    <message>
        <source>Restored %@</source>
        <translation>تمت استعادة %@</translation>
    </message>
    <message>
        <source>Search number, name or amount</source>
        <translation>ابحث برقم أو اسم أو مبلغ</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>إظهار التغييرات</translation>
    </message>
    <message>
        <source>Some of these are on or before %@, when the books are closed. Reopen the period to undo them; undo the others one by one.</source>
        <translation>بعضها في %@ أو قبله، حين تكون الدفاتر مُقفلة. أعد فتح الفترة للتراجع عنها؛ وتراجع عن البقية واحدًا تلو الآخر.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Tax ID on invoices</source>
        <translation>الرقم الضريبي على الفواتير</translation>
    </message>
    <message>
        <source>Tax settings</source>
        <translation>إعدادات الضريبة</translation>
    </message>
    <message>
        <source>This change can’t be read any more.</source>
        <translation>لم يعد من الممكن قراءة هذا التغيير.</translation>
    </message>
    <message>
        <source>This change was already undone.</source>
        <translation>تم التراجع عن هذا التغيير بالفعل.</translation>
    </message>
    <message>
        <source>This touches %@, and the books are closed through %@. Reopen the period to undo it.</source>
        <translation>يمس هذا %@، والدفاتر مُقفلة حتى %@. أعد فتح الفترة للتراجع عنه.</translation>
    </message>
    <message>
        <source>Try another kind or person, or clear the search.</source>
        <translation>جرّب نوعًا أو شخصًا آخر، أو امسح البحث.</translation>
    </message>
    <message>
        <source>Try another word, kind or person.</source>
        <translation>جرّب كلمة أو نوعًا أو شخصًا آخر.</translation>
    </message>
    <message>
        <source>Undid: %@</source>
        <translation>تم التراجع: %@</translation>
    </message>
    <message>
        <source>Undo all %ld</source>
        <translation>التراجع عن الكل (%ld)</translation>
    </message>
    <message>
        <source>Undo puts %@ back the way it was, as one new change you can redo.</source>
        <translation>التراجع يعيد %@ كما كان، كتغيير جديد يمكنك إعادته.</translation>
    </message>
    <message>
        <source>Undo puts every record back the way it was, as one new change you can redo.</source>
        <translation>التراجع يعيد كل سجل كما كان، كتغيير جديد يمكنك إعادته.</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>التراجع عن هذا التغيير</translation>
    </message>
    <message>
        <source>Undo this one</source>
        <translation>التراجع عن هذا وحده</translation>
    </message>
    <message>
        <source>Undone by %@ at %@</source>
        <translation>تراجع عنه %@ عند %@</translation>
    </message>
    <message>
        <source>Undone by you at %@</source>
        <translation>تراجعت عنه عند %@</translation>
    </message>
    <message>
        <source>Void reason</source>
        <translation>سبب الإبطال</translation>
    </message>
    <message>
        <source>Voided %@</source>
        <translation>تم إلغاء %@</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>اسم الدفاتر</translation>
    </message>
    <message>
        <source>You asked</source>
        <translation>طلبت</translation>
    </message>
    <message>
        <source>and %ld more · Show all</source>
        <translation>و%ld أخرى · إظهار الكل</translation>
    </message>
    <message>
        <source>in the chat</source>
        <translation>في المحادثة</translation>
    </message>
    <message numerus="yes">
        <source>in the chat · %ld changes</source>
        <translation>
            <numerusform>في المحادثة · %ld تغيير</numerusform>
            <numerusform>في المحادثة · تغيير واحد</numerusform>
            <numerusform>في المحادثة · تغييران</numerusform>
            <numerusform>في المحادثة · %ld تغييرات</numerusform>
            <numerusform>في المحادثة · %ld تغييرًا</numerusform>
            <numerusform>في المحادثة · %ld تغيير</numerusform>
        </translation>
    </message>
    <message>
        <source>this record</source>
        <translation>هذا السجل</translation>
    </message>
    <message>
        <source>with its entry</source>
        <translation>مع قيده</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>الجميع</translation>
    </message>
    <message>
        <source>%@ is already used by another series. Pick another prefix so numbers never clash.</source>
        <translation>%@ مستخدمة بالفعل في سلسلة أخرى. اختر بادئة أخرى كي لا تتعارض الأرقام أبدًا.</translation>
    </message>
    <message numerus="yes">
        <source>%ld documents</source>
        <translation>
            <numerusform>%ld مستند</numerusform>
            <numerusform>مستند واحد</numerusform>
            <numerusform>مستندان</numerusform>
            <numerusform>%ld مستندات</numerusform>
            <numerusform>%ld مستندًا</numerusform>
            <numerusform>%ld مستند</numerusform>
        </translation>
    </message>
    <message>
        <source>A rate entered for a date replaces any rate for that currency on the same day. Removing a rate doesn’t change entries already recorded with it.</source>
        <translation>السعر المُدخل لتاريخ ما يحل محل أي سعر لتلك العملة في اليوم نفسه. حذف السعر لا يغيّر القيود المسجلة به من قبل.</translation>
    </message>
    <message>
        <source>Add %@ rate</source>
        <translation>أضف سعر %@</translation>
    </message>
    <message>
        <source>Add a rate so amounts in %@ can be shown in %@.</source>
        <translation>أضف سعرًا كي تُعرض المبالغ بعملة %@ بعملة %@.</translation>
    </message>
    <message>
        <source>Add rate</source>
        <translation>أضف السعر</translation>
    </message>
    <message>
        <source>Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.</source>
        <translation>يضيف السنة، مثل INV-2027-0001، ويبدأ من ١ كل سنة.</translation>
    </message>
    <message>
        <source>Closing the books</source>
        <translation>إقفال الدفاتر</translation>
    </message>
    <message>
        <source>Couldn’t remove the rate</source>
        <translation>تعذّر حذف السعر</translation>
    </message>
    <message>
        <source>Couldn’t save the rate</source>
        <translation>تعذّر حفظ السعر</translation>
    </message>
    <message>
        <source>Currencies in use</source>
        <translation>العملات المستخدمة</translation>
    </message>
    <message>
        <source>Drafts have no number: an invoice or credit note gets the next number when it’s issued, so deleting a draft never leaves a gap. Quotes are numbered when they’re made, because they’re sent as drafts.</source>
        <translation>المسودات بلا رقم: تحصل الفاتورة أو الإشعار الدائن على الرقم التالي عند إصدارها، فلا يترك حذف مسودة فجوة أبدًا. تُرقَّم عروض الأسعار عند إنشائها لأنها تُرسل كمسودات.</translation>
    </message>
    <message>
        <source>Enter a rate above zero.</source>
        <translation>أدخل سعرًا أكبر من الصفر.</translation>
    </message>
    <message>
        <source>Enter a whole number, %ld or higher.</source>
        <translation>أدخل عددًا صحيحًا، %ld أو أكثر.</translation>
    </message>
    <message>
        <source>Entries already recorded keep their own rate. Reports and revaluations on that day use the rate before it, if there is one.</source>
        <translation>القيود المسجلة تحتفظ بسعرها. تستخدم التقارير وإعادة التقييم في ذلك اليوم السعر السابق له إن وُجد.</translation>
    </message>
    <message>
        <source>Every account, invoice and bill can use any currency below. Reports, budgets and goals are shown in your reporting currency.</source>
        <translation>يمكن لكل حساب وفاتورة وفاتورة مورد استخدام أي عملة أدناه. تُعرض التقارير والميزانيات والأهداف بعملة التقارير.</translation>
    </message>
    <message>
        <source>Give it a prefix, like INV-.</source>
        <translation>أعطها بادئة، مثل INV-.</translation>
    </message>
    <message>
        <source>How new invoices, bills and journal entries are numbered. Numbers never repeat, which tax offices in most countries require.</source>
        <translation>كيف تُرقَّم الفواتير وفواتير الموردين وقيود اليومية الجديدة. لا تتكرر الأرقام أبدًا، وهو ما تشترطه مصالح الضرائب في معظم البلدان.</translation>
    </message>
    <message>
        <source>Last %@</source>
        <translation>الأخير %@</translation>
    </message>
    <message>
        <source>Locks a finished period so nothing on or before the date can change. Reopen it to fix something.</source>
        <translation>يقفل فترة منتهية كي لا يتغير شيء في ذلك التاريخ أو قبله. أعد فتحها لتصحيح شيء ما.</translation>
    </message>
    <message>
        <source>Month-end revaluation and reports use the %@ rate (%@) until you add one. Rates come from you; Kelvo never fetches them.</source>
        <translation>تستخدم إعادة التقييم في نهاية الشهر والتقارير سعر %@ ‏(%@) حتى تضيف سعرًا. الأسعار تأتي منك؛ لا يجلبها Kelvo أبدًا.</translation>
    </message>
    <message>
        <source>No %@ rate for %@ yet</source>
        <translation>لا يوجد سعر %@ ليوم %@ بعد</translation>
    </message>
    <message>
        <source>No rate yet</source>
        <translation>لا يوجد سعر بعد</translation>
    </message>
    <message>
        <source>Numbers only move forward. The lowest it takes is %ld.</source>
        <translation>الأرقام تتقدم فقط. أدنى رقم مقبول هو %ld.</translation>
    </message>
    <message>
        <source>Pick a currency other than %@.</source>
        <translation>اختر عملة غير %@.</translation>
    </message>
    <message>
        <source>Rate history</source>
        <translation>سجل الأسعار</translation>
    </message>
    <message>
        <source>Remove the %@ rate for %@?</source>
        <translation>حذف سعر %@ ليوم %@؟</translation>
    </message>
    <message>
        <source>Remove this rate</source>
        <translation>احذف هذا السعر</translation>
    </message>
    <message>
        <source>Reopen the books to change this.</source>
        <translation>أعد فتح الدفاتر لتغيير هذا.</translation>
    </message>
    <message>
        <source>Reporting currency · %@</source>
        <translation>عملة التقارير · %@</translation>
    </message>
    <message>
        <source>Set the day your opening balances are dated. Reports show “—” for anything earlier.</source>
        <translation>حدّد اليوم الذي تؤرَّخ به الأرصدة الافتتاحية. تُظهر التقارير «—» لما قبله.</translation>
    </message>
    <message>
        <source>Set when the books were created. Rates read as the weaker currency per 1 of the stronger.</source>
        <translation>حُددت عند إنشاء الدفاتر. تُقرأ الأسعار بالعملة الأضعف مقابل ١ من الأقوى.</translation>
    </message>
    <message>
        <source>Start again each year</source>
        <translation>ابدأ من جديد كل سنة</translation>
    </message>
    <message>
        <source>Starts on %@. Until then numbers continue as they are.</source>
        <translation>يبدأ في %@. حتى ذلك الحين تستمر الأرقام كما هي.</translation>
    </message>
    <message>
        <source>Stored on this computer only</source>
        <translation>مخزنة على هذا الحاسوب فقط</translation>
    </message>
    <message>
        <source>The next number can only move forward. AI apps use the same series, so an invoice drafted by an agent gets the next number like any other.</source>
        <translation>الرقم التالي يتقدم فقط. تستخدم تطبيقات الذكاء الاصطناعي السلسلة نفسها، فتحصل الفاتورة التي يعدّها وكيل على الرقم التالي كأي فاتورة أخرى.</translation>
    </message>
    <message>
        <source>Type it the other way round</source>
        <translation>اكتبه بالاتجاه المعاكس</translation>
    </message>
    <message>
        <source>When your year starts, and how far the books are locked.</source>
        <translation>متى تبدأ سنتك، وإلى أي حد الدفاتر مقفلة.</translation>
    </message>
    <message>
        <source>Your books start the next day, %@. Reports show “—” for anything earlier.</source>
        <translation>تبدأ دفاترك في اليوم التالي، %@. تُظهر التقارير «—» لما قبله.</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>حول Kelvo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Backup &amp; sharing</source>
        <translation>النسخ الاحتياطي والمشاركة</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>النشاط التجاري</translation>
    </message>
    <message>
        <source>Data &amp; AI</source>
        <translation>البيانات والذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Language &amp; region</source>
        <translation>اللغة والمنطقة</translation>
    </message>
    <message>
        <source>Privacy &amp; security</source>
        <translation>الخصوصية والأمان</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>الخانات</translation>
    </message>
    <message>
        <source>Next number</source>
        <translation>الرقم التالي</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>البادئة</translation>
    </message>
    <message numerus="yes">
        <source>%ld minutes</source>
        <translation>
            <numerusform>%ld دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%ld دقائق</numerusform>
            <numerusform>%ld دقيقةً</numerusform>
            <numerusform>%ld دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message>
        <source>AI apps</source>
        <translation>تطبيقات الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>مسموح</translation>
    </message>
    <message>
        <source>Anyone with this computer could read your books from its disk. Keep your home folder on an encrypted disk.</source>
        <translation>يمكن لأي شخص معه هذا الحاسوب قراءة دفاترك من قرصه. احفظ مجلد المنزل على قرص مشفّر.</translation>
    </message>
    <message>
        <source>Asks for your login password when Kelvo opens. Nothing new to remember and nothing to lose.</source>
        <translation>يطلب كلمة مرور تسجيل الدخول عند فتح Kelvo. لا شيء جديد لتتذكره ولا شيء لتفقده.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>حظر</translation>
    </message>
    <message>
        <source>Coming back always asks first.</source>
        <translation>العودة تطلب ذلك دائمًا أولًا.</translation>
    </message>
    <message>
        <source>Disk encryption</source>
        <translation>تشفير القرص</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Forget: it asks again next time</source>
        <translation>انسَ: سيسأل مجددًا في المرة القادمة</translation>
    </message>
    <message>
        <source>Kelvo can’t check passwords on this computer, so it can’t be locked.</source>
        <translation>لا يستطيع Kelvo التحقق من كلمات المرور على هذا الحاسوب، لذا لا يمكن قفله.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>القفل</translation>
    </message>
    <message>
        <source>Lock Kelvo with your login password</source>
        <translation>اقفل Kelvo بكلمة مرور تسجيل الدخول</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>اقفل بعد</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>اقفل عند سكون الحاسوب أو قفل الشاشة</translation>
    </message>
    <message>
        <source>Never while open</source>
        <translation>أبدًا أثناء الفتح</translation>
    </message>
    <message>
        <source>New AI apps ask before they connect</source>
        <translation>تطبيقات الذكاء الاصطناعي الجديدة تستأذن قبل الاتصال</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>غير مسموح</translation>
    </message>
    <message>
        <source>PDFs can be locked with a password from the Export sheet, or by your agent. Send the password separately.</source>
        <translation>يمكن قفل ملفات PDF بكلمة مرور من نافذة التصدير أو بواسطة وكيلك. أرسل كلمة المرور بشكل منفصل.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>الإرسال</translation>
    </message>
    <message>
        <source>The first time an app connects, Kelvo asks you to allow it, and remembers which program it was. Another program using the same name asks again.</source>
        <translation>عند أول اتصال لتطبيق، يطلب Kelvo إذنك ويتذكر البرنامج. أي برنامج آخر بالاسم نفسه يسأل مجددًا.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>هذا الحاسوب</translation>
    </message>
    <message>
        <source>When Kelvo hasn’t been used for this long</source>
        <translation>عندما لا يُستخدم Kelvo طوال هذه المدة</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. These keep them private when someone else is at your desk, when your computer is lost, and when an AI app asks to connect.</source>
        <translation>دفاترك ملف على هذا الحاسوب. هذه الإعدادات تحفظ خصوصيتها عندما يجلس غيرك إلى مكتبك، وعند فقدان حاسوبك، وعندما يطلب تطبيق ذكاء اصطناعي الاتصال.</translation>
    </message>
    <message>
        <source>Your books, backups and exports are encrypted on disk whenever this computer is off or locked.</source>
        <translation>دفاترك ونسخها الاحتياطية وصادراتها مشفّرة على القرص كلما كان هذا الحاسوب مطفأً أو مقفلًا.</translation>
    </message>
    <message>
        <source>A setup to review or changes to approve, when Kelvo isn’t in front</source>
        <translation>إعداد للمراجعة أو تغييرات للموافقة، عندما لا يكون Kelvo في المقدمة</translation>
    </message>
    <message>
        <source>Agent changes to review</source>
        <translation>تغييرات الوكيل للمراجعة</translation>
    </message>
    <message>
        <source>Agent waiting for you</source>
        <translation>وكيل ينتظرك</translation>
    </message>
    <message>
        <source>Bills to pay</source>
        <translation>فواتير الموردين للدفع</translation>
    </message>
    <message>
        <source>Changes an agent made while Kelvo isn’t in front</source>
        <translation>تغييرات أجراها وكيل بينما Kelvo ليس في المقدمة</translation>
    </message>
    <message>
        <source>Close last month</source>
        <translation>إقفال الشهر الماضي</translation>
    </message>
    <message>
        <source>Day after · overdue</source>
        <translation>اليوم التالي · متأخرة</translation>
    </message>
    <message>
        <source>Days before a bill’s due date, so it’s paid on time</source>
        <translation>أيام قبل تاريخ استحقاق فاتورة المورد، لتُدفع في موعدها</translation>
    </message>
    <message>
        <source>Days before a bond or deposit matures or a coupon is paid, and when a price is a month old</source>
        <translation>أيام قبل استحقاق سند أو وديعة أو دفع قسيمة، وعندما يصبح السعر قديمًا بشهر</translation>
    </message>
    <message>
        <source>Days before a quote’s valid-until date, while the customer can still say yes</source>
        <translation>أيام قبل انتهاء صلاحية عرض السعر، ما دام العميل يستطيع القبول</translation>
    </message>
    <message>
        <source>Days before filing and paying dates from your tax codes, with what’s owed so far</source>
        <translation>أيام قبل مواعيد الإقرار والدفع من الرموز الضريبية لديك، مع المستحق حتى الآن</translation>
    </message>
    <message>
        <source>Days before the due date, to send the customer a reminder, and the day after if it’s still unpaid</source>
        <translation>أيام قبل تاريخ الاستحقاق لتذكير العميل، واليوم التالي إن بقيت غير مدفوعة</translation>
    </message>
    <message>
        <source>Every reminder arrives at this time on its day</source>
        <translation>يصل كل تذكير في هذا الوقت من يومه</translation>
    </message>
    <message>
        <source>If last month isn’t closed yet: reconcile the banks and lock it</source>
        <translation>إن لم يُقفل الشهر الماضي بعد: سوِّ البنوك وأقفله</translation>
    </message>
    <message>
        <source>Invoices customers owe</source>
        <translation>فواتير مستحقة على العملاء</translation>
    </message>
    <message>
        <source>Kelvo reminds you before money is due and when an agent is waiting, even when it isn’t in front. One place for every reminder; notifications stay on this computer.</source>
        <translation>يذكّرك Kelvo قبل استحقاق المال وعندما ينتظرك وكيل، حتى وهو ليس في المقدمة. مكان واحد لكل تذكير؛ تبقى الإشعارات على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Money due</source>
        <translation>مبالغ مستحقة</translation>
    </message>
    <message>
        <source>On the %@</source>
        <translation>في %@</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>في اليوم نفسه</translation>
    </message>
    <message>
        <source>Quotes about to expire</source>
        <translation>عروض أسعار على وشك الانتهاء</translation>
    </message>
    <message>
        <source>Ready to make or confirm</source>
        <translation>جاهز للإنشاء أو التأكيد</translation>
    </message>
    <message>
        <source>Remind me at</source>
        <translation>ذكّرني في</translation>
    </message>
    <message>
        <source>Repeating invoices and bills to make, entries waiting as drafts, and items set to remind you: the day before or on the day</source>
        <translation>فواتير وفواتير موردين متكررة للإنشاء، وقيود تنتظر كمسودات، وبنود مضبوطة لتذكيرك: قبل يوم أو في اليوم نفسه</translation>
    </message>
    <message>
        <source>Tax deadlines</source>
        <translation>مواعيد الضرائب</translation>
    </message>
    <message>
        <source>When</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>Your desktop decides whether Kelvo may show notifications. Change that any time in its notification settings.</source>
        <translation>سطح المكتب يقرر إن كان Kelvo يستطيع عرض الإشعارات. غيّر ذلك في أي وقت من إعدادات الإشعارات فيه.</translation>
    </message>
    <message>
        <source>AI replies</source>
        <translation>ردود الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>لغة التطبيق</translation>
    </message>
    <message>
        <source>App language · %@</source>
        <translation>لغة التطبيق · %@</translation>
    </message>
    <message>
        <source>Calendar and weekly totals</source>
        <translation>التقويم والمجاميع الأسبوعية</translation>
    </message>
    <message>
        <source>Chat, report analysis and agent notes are written in</source>
        <translation>لغة الدردشة وتحليل التقارير وملاحظات الوكيل</translation>
    </message>
    <message>
        <source>Currently %@</source>
        <translation>حاليًا %@</translation>
    </message>
    <message>
        <source>Formats &amp; documents</source>
        <translation>التنسيقات والمستندات</translation>
    </message>
    <message>
        <source>How amounts are written</source>
        <translation>طريقة كتابة المبالغ</translation>
    </message>
    <message>
        <source>Invoice &amp; document language</source>
        <translation>لغة الفواتير والمستندات</translation>
    </message>
    <message>
        <source>Language only changes the app for you. Your books, amounts and reports stay the same.</source>
        <translation>اللغة تغيّر التطبيق لك فقط. تبقى دفاترك ومبالغك وتقاريرك كما هي.</translation>
    </message>
    <message>
        <source>New invoices use the contact’s language, else this</source>
        <translation>تستخدم الفواتير الجديدة لغة جهة الاتصال، وإلا هذه</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>Same as app</source>
        <translation>مثل التطبيق</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>يبدأ الأسبوع يوم</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>رمادي غرافيتي</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>How Kelvo looks on this computer. Your books and exports aren’t affected.</source>
        <translation>مظهر Kelvo على هذا الحاسوب. لا تتأثر دفاترك وصادراتك.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ليموني</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>The main button, what’s selected, switches and focus.</source>
        <translation>الزر الرئيسي، والعناصر المحددة، والمفاتيح، والتركيز.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>AI agents run on your computer and see your books only through the access you allow in Settings → AI agents.</source>
        <translation>يعمل وكلاء الذكاء الاصطناعي على حاسوبك ولا يرون دفاترك إلا عبر الوصول الذي تسمح به في الإعدادات ← وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>البحث عن التحديثات تلقائيًا</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>تواصل مع الدعم</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Download it from the page that opens and install it as you installed Kelvo. Your books aren’t touched.</source>
        <translation>نزّله من الصفحة التي تُفتح وثبّته كما ثبّت Kelvo. لا تُمس دفاترك.</translation>
    </message>
    <message>
        <source>Once a day. Kelvo only reads the version number; nothing about your books is sent.</source>
        <translation>مرة في اليوم. يقرأ Kelvo رقم الإصدار فقط؛ ولا يُرسل شيء عن دفاترك.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Released %@</source>
        <translation>صدر في %@</translation>
    </message>
    <message>
        <source>Settings gather the business, currencies, fiscal year, numbering, language, privacy, notifications and appearance in one place</source>
        <translation>تجمع الإعدادات النشاط التجاري والعملات والسنة المالية والترقيم واللغة والخصوصية والإشعارات والمظهر في مكان واحد</translation>
    </message>
    <message>
        <source>Tax figures are worked out from what you record. They aren’t tax advice.</source>
        <translation>تُحسب الأرقام الضريبية مما تسجله. وهي ليست استشارة ضريبية.</translation>
    </message>
    <message>
        <source>The app lock and its idle time are set under Privacy &amp; security</source>
        <translation>يُضبط قفل التطبيق ومدة الخمول تحت الخصوصية والأمان</translation>
    </message>
    <message>
        <source>This build doesn’t check for updates</source>
        <translation>هذا الإصدار لا يبحث عن تحديثات</translation>
    </message>
    <message>
        <source>Version %@ (%@)</source>
        <translation>الإصدار %@ ‏(%@)</translation>
    </message>
    <message>
        <source>Version, updates and what’s new.</source>
        <translation>الإصدار والتحديثات والجديد.</translation>
    </message>
    <message>
        <source>What’s new in %@</source>
        <translation>الجديد في %@</translation>
    </message>
    <message>
        <source>You have %@</source>
        <translation>لديك %@</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. Kelvo has no account and no server, and sends nothing about them anywhere.</source>
        <translation>دفاترك ملف على هذا الحاسوب. ليس لدى Kelvo حساب ولا خادم، ولا يرسل عنها شيئًا إلى أي مكان.</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>لديك أحدث إصدار</translation>
    </message>
    <message>
        <source>Agent replies are written in</source>
        <translation>تُكتب ردود الوكيل بـ</translation>
    </message>
    <message>
        <source>Always, whatever you choose: agents can’t change closed periods, they void or reverse posted entries instead of deleting them, and they never move money. Kelvo isn’t connected to any bank.</source>
        <translation>دائمًا، أيًّا كان اختيارك: لا يستطيع الوكلاء تغيير الفترات المقفلة، ويُلغون القيود المرحّلة أو يعكسونها بدل حذفها، ولا ينقلون المال أبدًا. Kelvo غير متصل بأي بنك.</translation>
    </message>
    <message>
        <source>Applies to every app with full access, and to the chat in Kelvo whichever model runs it. Read-only apps can look but not change anything.</source>
        <translation>ينطبق على كل تطبيق بوصول كامل، وعلى الدردشة في Kelvo أيًّا كان النموذج. التطبيقات للقراءة فقط تستطيع الاطلاع دون تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Apps &amp; permissions</source>
        <translation>التطبيقات والأذونات</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>اسأل أولًا</translation>
    </message>
    <message>
        <source>Chat with your books inside Kelvo, or connect your own AI app. Every change an AI makes is marked with an AI badge and can be undone in Activity.</source>
        <translation>تحدّث مع دفاترك داخل Kelvo، أو اربط تطبيق الذكاء الاصطناعي الخاص بك. كل تغيير يجريه الذكاء الاصطناعي يُعلَّم بشارة AI ويمكن التراجع عنه في النشاط.</translation>
    </message>
    <message>
        <source>Connected apps</source>
        <translation>التطبيقات المتصلة</translation>
    </message>
    <message>
        <source>Connected · last used %@</source>
        <translation>متصل · آخر استخدام %@</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>وصول كامل</translation>
    </message>
    <message>
        <source>No app has connected yet. Connect one with the set-up of its MCP servers, then ask it something about your books.</source>
        <translation>لم يتصل أي تطبيق بعد. اربط تطبيقًا عبر إعداد خوادم MCP فيه، ثم اسأله شيئًا عن دفاترك.</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>قراءة فقط</translation>
    </message>
    <message>
        <source>Set in Language &amp; region</source>
        <translation>يُضبط في اللغة والمنطقة</translation>
    </message>
    <message>
        <source>What agents see, and how they answer.</source>
        <translation>ما يراه الوكلاء وكيف يجيبون.</translation>
    </message>
    <message>
        <source>What full access allows</source>
        <translation>ما يسمح به الوصول الكامل</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>النسخ الاحتياطية التلقائية</translation>
    </message>
    <message>
        <source>Backed up just now</source>
        <translation>نُسخ احتياطيًا للتو</translation>
    </message>
    <message>
        <source>Branded PDF: cover, commentary and the main reports</source>
        <translation>ملف PDF بعلامتك: غلاف وتعليق والتقارير الرئيسية</translation>
    </message>
    <message>
        <source>CSV of every line, for spreadsheets or another accounting app</source>
        <translation>ملف CSV لكل سطر، لجداول البيانات أو تطبيق محاسبة آخر</translation>
    </message>
    <message>
        <source>Couldn’t restore</source>
        <translation>تعذّرت الاستعادة</translation>
    </message>
    <message>
        <source>Everything: accounts, entries, settings and history. Importing merges by ID, so nothing is duplicated.</source>
        <translation>كل شيء: الحسابات والقيود والإعدادات والسجل. الاستيراد يدمج حسب المعرّف، فلا يتكرر شيء.</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>تصدير البيانات</translation>
    </message>
    <message>
        <source>Import &amp; merge…</source>
        <translation>استيراد ودمج…</translation>
    </message>
    <message>
        <source>Month-end pack</source>
        <translation>حزمة نهاية الشهر</translation>
    </message>
    <message>
        <source>One a day, in “%@”. The newest 30 are kept.</source>
        <translation>واحدة يوميًا في «%@». تُحفظ أحدث ٣٠.</translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translation>الاستعادة من نسخة احتياطية</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>استعادة هذه النسخة؟</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>استعادة…</translation>
    </message>
    <message>
        <source>Restoring replaces your books with the backup, as one change you can undo in Activity. Today’s books are backed up first.</source>
        <translation>الاستعادة تستبدل دفاترك بالنسخة الاحتياطية كتغيير واحد يمكنك التراجع عنه في النشاط. تُنسخ دفاتر اليوم احتياطيًا أولًا.</translation>
    </message>
    <message>
        <source>These books aren’t saved to disk.</source>
        <translation>هذه الدفاتر غير محفوظة على القرص.</translation>
    </message>
    <message>
        <source>Workspace file · .%@</source>
        <translation>ملف مساحة العمل · ‎.%@</translation>
    </message>
    <message>
        <source>Your books live only on this computer. To share with your accountant or a partner, export a file. They import it into their own copy of the app.</source>
        <translation>دفاترك موجودة على هذا الحاسوب فقط. للمشاركة مع محاسبك أو شريك، صدّر ملفًا. يستوردونه في نسختهم من التطبيق.</translation>
    </message>
    <message>
        <source>Your books will be replaced with this backup. You can undo it in Activity.</source>
        <translation>ستُستبدل دفاترك بهذه النسخة. يمكنك التراجع عن ذلك في النشاط.</translation>
    </message>
    <message>
        <source>%@ Setup files</source>
        <translation>ملفات إعداد %@</translation>
    </message>
    <message>
        <source>%@ asked you something</source>
        <translation>%@ طرح عليك سؤالًا</translation>
    </message>
    <message>
        <source>%@ connected · setup changes wait for your approval</source>
        <translation>%@ متصل · تنتظر تغييرات الإعداد موافقتك</translation>
    </message>
    <message>
        <source>%@ is set up. %@ did most of it; you approved it.</source>
        <translation>تم إعداد %@. قام %@ بمعظم العمل، ووافقت عليه.</translation>
    </message>
    <message>
        <source>%@ is set up. Everything from here is ordinary bookkeeping.</source>
        <translation>تم إعداد %@. كل ما بعد ذلك مسك دفاتر عادي.</translation>
    </message>
    <message>
        <source>%@ is working on your books</source>
        <translation>%@ يعمل على دفاترك</translation>
    </message>
    <message>
        <source>%@ may be waiting for your answer</source>
        <translation>ربما ينتظر %@ إجابتك</translation>
    </message>
    <message>
        <source>%@, books start %@</source>
        <translation>%@، تبدأ الدفاتر في %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts · optional review: rename, add or archive any to match your business.</source>
        <translation>
            <numerusform>%ld حساب · مراجعة اختيارية: أعد التسمية أو أضف أو أرشف ما يناسب نشاطك.</numerusform>
            <numerusform>حساب واحد · مراجعة اختيارية: أعد التسمية أو أضف أو أرشف ما يناسب نشاطك.</numerusform>
            <numerusform>حسابان · مراجعة اختيارية: أعد التسمية أو أضف أو أرشف ما يناسب نشاطك.</numerusform>
            <numerusform>%ld حسابات · مراجعة اختيارية: أعد التسمية أو أضف أو أرشف ما يناسب نشاطك.</numerusform>
            <numerusform>%ld حسابًا · مراجعة اختيارية: أعد التسمية أو أضف أو أرشف ما يناسب نشاطك.</numerusform>
            <numerusform>%ld حساب · مراجعة اختيارية: أعد التسمية أو أضف أو أرشف ما يناسب نشاطك.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 · It reads</source>
        <translation>١ · يقرأ</translation>
    </message>
    <message>
        <source>2 · It asks</source>
        <translation>٢ · يسأل</translation>
    </message>
    <message>
        <source>3 · You approve</source>
        <translation>٣ · أنت توافق</translation>
    </message>
    <message>
        <source>A new business: nothing to bring over. The first entry is the first day.</source>
        <translation>نشاط جديد: لا شيء لنقله. أول قيد هو أول يوم.</translation>
    </message>
    <message>
        <source>Add business details</source>
        <translation>أضف بيانات النشاط</translation>
    </message>
    <message>
        <source>Add my recurring items: rent, payroll, subscriptions and retainers. Ask me what repeats and how often.</source>
        <translation>أضف بنودي المتكررة: الإيجار والرواتب والاشتراكات والأتعاب الدورية. اسألني عمّا يتكرر وكم مرة.</translation>
    </message>
    <message>
        <source>Add recurring item</source>
        <translation>أضف بندًا متكررًا</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>أوشكت على الانتهاء</translation>
    </message>
    <message>
        <source>Answer in the chat and it carries on.</source>
        <translation>أجب في المحادثة وسيواصل العمل.</translation>
    </message>
    <message>
        <source>Ask %@</source>
        <translation>اسأل %@</translation>
    </message>
    <message>
        <source>Ask %@ to finish it</source>
        <translation>اطلب من %@ إكماله</translation>
    </message>
    <message>
        <source>Ask me about anything you can’t tell from them, then send everything in one propose_setup: accounts, opening balances, contacts, tax codes and business details.</source>
        <translation>اسألني عن أي شيء لا يمكنك معرفته منها، ثم أرسل كل شيء في استدعاء propose_setup واحد: الحسابات والأرصدة الافتتاحية وجهات الاتصال والرموز الضريبية وبيانات النشاط.</translation>
    </message>
    <message>
        <source>Ask me for my last balance sheet, bank statements or old chart of accounts.</source>
        <translation>اطلب مني آخر ميزانية عمومية أو كشوف الحساب البنكية أو دليل الحسابات القديم.</translation>
    </message>
    <message>
        <source>Balances, accounts, contacts and tax from your files.</source>
        <translation>الأرصدة والحسابات وجهات الاتصال والضرائب من ملفاتك.</translation>
    </message>
    <message>
        <source>Bank and card accounts</source>
        <translation>الحسابات البنكية وحسابات البطاقات</translation>
    </message>
    <message>
        <source>By %@ [month]</source>
        <translation>بحلول %@</translation>
    </message>
    <message>
        <source>By %@</source>
        <translation>بواسطة %@</translation>
    </message>
    <message>
        <source>CSV, Excel or PDF from your bank</source>
        <translation>‏CSV أو Excel أو PDF من بنكك</translation>
    </message>
    <message>
        <source>Call get_setup first.</source>
        <translation>استدعِ get_setup أولًا.</translation>
    </message>
    <message>
        <source>Cash, revenue or runway</source>
        <translation>النقد أو الإيرادات أو مدة التشغيل</translation>
    </message>
    <message>
        <source>Check what’s left</source>
        <translation>راجع ما تبقى</translation>
    </message>
    <message>
        <source>Checked against the books before it reached you</source>
        <translation>تم التحقق منه مقابل الدفاتر قبل أن يصلك</translation>
    </message>
    <message>
        <source>Choose files…</source>
        <translation>اختر الملفات…</translation>
    </message>
    <message>
        <source>Choose the files your agent should read: balance sheet, statements, chart of accounts</source>
        <translation>اختر الملفات التي يجب أن يقرأها وكيلك: الميزانية العمومية، كشوف الحساب، دليل الحسابات</translation>
    </message>
    <message>
        <source>Command and arguments (stdio):</source>
        <translation>الأمر والوسائط (stdio):</translation>
    </message>
    <message>
        <source>Connect your agent</source>
        <translation>اربط وكيلك</translation>
    </message>
    <message>
        <source>Connect your agent once, hand it your old balance sheet, bank statements or chart of accounts, and it does the rest. It asks you when something needs your say, and you approve what it changes.</source>
        <translation>اربط وكيلك مرة واحدة، وسلّمه ميزانيتك العمومية القديمة أو كشوف الحساب البنكية أو دليل الحسابات، وسيتولى الباقي. يسألك عندما يحتاج شيء إلى رأيك، وأنت توافق على ما يغيّره.</translation>
    </message>
    <message>
        <source>Copied: paste it in %@</source>
        <translation>تم النسخ: الصقه في %@</translation>
    </message>
    <message>
        <source>Copy for %@</source>
        <translation>انسخ لـ %@</translation>
    </message>
    <message>
        <source>Couldn’t add the files</source>
        <translation>تعذّرت إضافة الملفات</translation>
    </message>
    <message>
        <source>Drop files here, or choose them</source>
        <translation>أفلت الملفات هنا، أو اخترها</translation>
    </message>
    <message>
        <source>Drop last year’s balance sheet, bank statements, an old chart of accounts or a client list. Your agent reads them, asks you about anything it can’t tell, and sends the whole setup for you to approve.</source>
        <translation>أفلت الميزانية العمومية للعام الماضي أو كشوف الحساب البنكية أو دليل حسابات قديمًا أو قائمة عملاء. يقرؤها وكيلك، ويسألك عمّا لا يستطيع معرفته، ثم يرسل الإعداد كاملًا لتوافق عليه.</translation>
    </message>
    <message>
        <source>Enter opening balances</source>
        <translation>أدخل الأرصدة الافتتاحية</translation>
    </message>
    <message>
        <source>Every transaction since the business began is in the books.</source>
        <translation>كل معاملة منذ بدء النشاط موجودة في الدفاتر.</translation>
    </message>
    <message numerus="yes">
        <source>Every transaction since the business began is in the books: %ld entries from %@.</source>
        <translation>
            <numerusform>كل معاملة منذ بدء النشاط موجودة في الدفاتر: %ld قيد بدءًا من %@.</numerusform>
            <numerusform>كل معاملة منذ بدء النشاط موجودة في الدفاتر: قيد واحد بدءًا من %2$@.</numerusform>
            <numerusform>كل معاملة منذ بدء النشاط موجودة في الدفاتر: قيدان بدءًا من %2$@.</numerusform>
            <numerusform>كل معاملة منذ بدء النشاط موجودة في الدفاتر: %ld قيود بدءًا من %@.</numerusform>
            <numerusform>كل معاملة منذ بدء النشاط موجودة في الدفاتر: %ld قيدًا بدءًا من %@.</numerusform>
            <numerusform>كل معاملة منذ بدء النشاط موجودة في الدفاتر: %ld قيد بدءًا من %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel, PDF, CSV or images · copied to “%@” next to your books</source>
        <translation>‏Excel أو PDF أو CSV أو صور · تُنسخ إلى «%@» بجوار دفاترك</translation>
    </message>
    <message>
        <source>Fill in my business details: legal name, address and tax ID. Ask me for anything you don’t know.</source>
        <translation>املأ بيانات نشاطي: الاسم القانوني والعنوان والرقم الضريبي. اسألني عن أي شيء لا تعرفه.</translation>
    </message>
    <message>
        <source>Full history brought in</source>
        <translation>تم إدخال السجل الكامل</translation>
    </message>
    <message>
        <source>Go straight to the checklist</source>
        <translation>انتقل مباشرة إلى قائمة المهام</translation>
    </message>
    <message>
        <source>Go to Overview</source>
        <translation>انتقل إلى النظرة العامة</translation>
    </message>
    <message>
        <source>Hand it your files</source>
        <translation>سلّمه ملفاتك</translation>
    </message>
    <message>
        <source>Hand your agent what you have</source>
        <translation>سلّم وكيلك ما لديك</translation>
    </message>
    <message>
        <source>Help me enter opening balances as of %@. Ask me for each bank, card and loan balance, or read my last balance sheet, then send them in propose_setup.</source>
        <translation>ساعدني في إدخال الأرصدة الافتتاحية كما في %@. اسألني عن رصيد كل بنك وبطاقة وقرض، أو اقرأ آخر ميزانية عمومية لي، ثم أرسلها في propose_setup.</translation>
    </message>
    <message>
        <source>How your books begin: pick the one that’s true for you.</source>
        <translation>كيف تبدأ دفاترك: اختر ما ينطبق عليك.</translation>
    </message>
    <message>
        <source>It works in the chat on the right. Answer its questions there; this page shows what’s done. Nothing changes until you approve.</source>
        <translation>يعمل في المحادثة على اليمين. أجب عن أسئلته هناك؛ وتعرض هذه الصفحة ما أُنجز. لا يتغير شيء حتى توافق.</translation>
    </message>
    <message>
        <source>Items: %ld</source>
        <translation>البنود: %ld</translation>
    </message>
    <message>
        <source>Its progress shows here as it works.</source>
        <translation>يظهر تقدمه هنا أثناء العمل.</translation>
    </message>
    <message>
        <source>Last heard from %@ %@</source>
        <translation>آخر تواصل من %@ %@</translation>
    </message>
    <message>
        <source>Left out: %@ (moved or deleted).</source>
        <translation>مستبعد: %@ (نُقل أو حُذف).</translation>
    </message>
    <message>
        <source>Let your AI agent set up your books</source>
        <translation>دع وكيل الذكاء الاصطناعي يُعدّ دفاترك</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>حدّد الموقع…</translation>
    </message>
    <message>
        <source>Logo, legal name, address and tax ID. Shown on every invoice and report.</source>
        <translation>الشعار والاسم القانوني والعنوان والرقم الضريبي. تظهر في كل فاتورة وتقرير.</translation>
    </message>
    <message>
        <source>Look it over, then apply it, or discard it and ask for another.</source>
        <translation>راجعه ثم طبّقه، أو تجاهله واطلب غيره.</translation>
    </message>
    <message>
        <source>Look it over, then apply it. If it isn’t right, discard it and ask your agent for another.</source>
        <translation>راجعه ثم طبّقه. إن لم يكن صحيحًا، تجاهله واطلب من وكيلك غيره.</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>وضع علامة تمت المراجعة</translation>
    </message>
    <message>
        <source>Moved or deleted</source>
        <translation>نُقل أو حُذف</translation>
    </message>
    <message>
        <source>No agent installed, or rather do it yourself?</source>
        <translation>لا يوجد وكيل مثبّت، أو تفضّل القيام بذلك بنفسك؟</translation>
    </message>
    <message>
        <source>No tax to collect</source>
        <translation>لا ضريبة للتحصيل</translation>
    </message>
    <message>
        <source>Not heard from yet</source>
        <translation>لم يصل منه شيء بعد</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>غير مطلوب</translation>
    </message>
    <message>
        <source>Not needed · %@</source>
        <translation>غير مطلوب · %@</translation>
    </message>
    <message>
        <source>Not ready yet?</source>
        <translation>لست مستعدًا بعد؟</translation>
    </message>
    <message>
        <source>Nothing new for a minute. Check its window; it may have asked you something.</source>
        <translation>لا جديد منذ دقيقة. تحقق من نافذته؛ ربما سألك شيئًا.</translation>
    </message>
    <message>
        <source>One setup to review before anything changes.</source>
        <translation>إعداد واحد تراجعه قبل أن يتغير أي شيء.</translation>
    </message>
    <message>
        <source>Only what it can’t tell, in its own chat.</source>
        <translation>فقط ما لا يستطيع معرفته، في محادثته الخاصة.</translation>
    </message>
    <message>
        <source>Open chart of accounts</source>
        <translation>افتح دليل الحسابات</translation>
    </message>
    <message>
        <source>Open it and say hi. When it connects, Kelvo asks you to allow it, and this step ticks itself.</source>
        <translation>افتحه وألقِ التحية. عند اتصاله، يطلب Kelvo منك السماح له، وتكتمل هذه الخطوة تلقائيًا.</translation>
    </message>
    <message>
        <source>Opening balances on %@</source>
        <translation>الأرصدة الافتتاحية في %@</translation>
    </message>
    <message>
        <source>Opening balances on a date</source>
        <translation>أرصدة افتتاحية في تاريخ محدد</translation>
    </message>
    <message>
        <source>Or ask your agent to</source>
        <translation>أو اطلب ذلك من وكيلك</translation>
    </message>
    <message>
        <source>Paste this in a terminal once:</source>
        <translation>الصق هذا في الطرفية مرة واحدة:</translation>
    </message>
    <message>
        <source>Post short progress lines and mark steps that don’t apply with update_setup.</source>
        <translation>انشر أسطر تقدم قصيرة وضع علامة على الخطوات غير المنطبقة باستخدام update_setup.</translation>
    </message>
    <message>
        <source>Put back on the list</source>
        <translation>أعده إلى القائمة</translation>
    </message>
    <message>
        <source>Read %@ in %@.</source>
        <translation>اقرأ %@ في %@.</translation>
    </message>
    <message numerus="yes">
        <source>Read the %ld files in %@: %@.</source>
        <translation>
            <numerusform>اقرأ الملفات الـ %ld في %@: %@.</numerusform>
            <numerusform>اقرأ الملف الوحيد في %2$@: %3$@.</numerusform>
            <numerusform>اقرأ الملفين في %2$@: %3$@.</numerusform>
            <numerusform>اقرأ الملفات الـ %ld في %@: %@.</numerusform>
            <numerusform>اقرأ الملفات الـ %ld في %@: %@.</numerusform>
            <numerusform>اقرأ الملفات الـ %ld في %@: %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring items</source>
        <translation>البنود المتكررة</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>أزل من القائمة</translation>
    </message>
    <message>
        <source>Rent, payroll, subscriptions and retainers. They fill your calendar and forecast, and become drafts when due.</source>
        <translation>الإيجار والرواتب والاشتراكات والأتعاب الدورية. تملأ تقويمك وتوقعاتك، وتصبح مسودات عند استحقاقها.</translation>
    </message>
    <message>
        <source>Reply →</source>
        <translation>ردّ ←</translation>
    </message>
    <message>
        <source>Review and apply…</source>
        <translation>راجع وطبّق…</translation>
    </message>
    <message>
        <source>Sales tax, VAT or withholding rates you use. Your agent can suggest them for your country.</source>
        <translation>معدلات ضريبة المبيعات أو القيمة المضافة أو الاستقطاع التي تستخدمها. يمكن لوكيلك اقتراحها لبلدك.</translation>
    </message>
    <message>
        <source>Send in the built-in chat</source>
        <translation>أرسل في المحادثة المدمجة</translation>
    </message>
    <message>
        <source>Send your first invoice</source>
        <translation>أرسل فاتورتك الأولى</translation>
    </message>
    <message>
        <source>Set up by hand</source>
        <translation>الإعداد يدويًا</translation>
    </message>
    <message>
        <source>Set up my Kelvo books “%@” (%@).</source>
        <translation>أعِدّ دفاتري في Kelvo «%@» (%@).</translation>
    </message>
    <message>
        <source>Set your first goal</source>
        <translation>حدّد هدفك الأول</translation>
    </message>
    <message>
        <source>Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:</source>
        <translation>الإعدادات ← المطوّر ← تعديل الإعداد، أضف هذا إلى «mcpServers»، ثم أعد تشغيل Claude:</translation>
    </message>
    <message>
        <source>Skip for now · this stays on Overview until it’s done</source>
        <translation>تخطَّ الآن · يبقى هذا في النظرة العامة حتى يكتمل</translation>
    </message>
    <message>
        <source>Start in the chat</source>
        <translation>ابدأ في المحادثة</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>ابدأ من جديد</translation>
    </message>
    <message>
        <source>Start over?</source>
        <translation>البدء من جديد؟</translation>
    </message>
    <message>
        <source>Starting from zero</source>
        <translation>البدء من الصفر</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>نقطة البداية</translation>
    </message>
    <message>
        <source>Stuck on one?</source>
        <translation>عالق في إحداها؟</translation>
    </message>
    <message>
        <source>Suggest the sales tax, VAT and withholding codes a business like mine needs. Ask me which country I’m in first, then list each code with its rate for me to confirm.</source>
        <translation>اقترح رموز ضريبة المبيعات والقيمة المضافة والاستقطاع التي يحتاجها نشاط مثل نشاطي. اسألني أولًا عن بلدي، ثم اذكر كل رمز مع معدله لأؤكده.</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>مقترح</translation>
    </message>
    <message>
        <source>The built-in chat is ready · setup changes wait for your approval</source>
        <translation>المحادثة المدمجة جاهزة · تنتظر تغييرات الإعداد موافقتك</translation>
    </message>
    <message>
        <source>The setup run stops and its progress here is cleared. Your files stay, and you go back to handing them over.</source>
        <translation>يتوقف تشغيل الإعداد ويُمسح تقدمه هنا. تبقى ملفاتك، وتعود إلى خطوة تسليمها.</translation>
    </message>
    <message>
        <source>These are right</source>
        <translation>هذه صحيحة</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in, whoever does them; mark anything that doesn’t apply to you as not needed.</source>
        <translation>تُعلَّم هذه تلقائيًا مع امتلاء الدفاتر، أيًّا كان من يقوم بها؛ وضع علامة غير مطلوب على ما لا ينطبق عليك.</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in; mark anything that doesn’t apply to you as not needed.</source>
        <translation>تُعلَّم هذه تلقائيًا مع امتلاء الدفاتر؛ وضع علامة غير مطلوب على ما لا ينطبق عليك.</translation>
    </message>
    <message>
        <source>This is right</source>
        <translation>هذا صحيح</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>للتنفيذ</translation>
    </message>
    <message>
        <source>Use another agent</source>
        <translation>استخدم وكيلًا آخر</translation>
    </message>
    <message>
        <source>Use the built-in chat</source>
        <translation>استخدم المحادثة المدمجة</translation>
    </message>
    <message>
        <source>Waiting for %@ to start</source>
        <translation>في انتظار أن يبدأ %@</translation>
    </message>
    <message>
        <source>Waiting for %@…</source>
        <translation>في انتظار %@…</translation>
    </message>
    <message>
        <source>Welcome to %@’s books</source>
        <translation>مرحبًا بك في دفاتر %@</translation>
    </message>
    <message>
        <source>What each account held the day before the books start. For books moving over from another system or a spreadsheet.</source>
        <translation>ما كان في كل حساب في اليوم السابق لبدء الدفاتر. للدفاتر المنقولة من نظام آخر أو جدول بيانات.</translation>
    </message>
    <message>
        <source>What the chat will ask your agent</source>
        <translation>ما ستطلبه المحادثة من وكيلك</translation>
    </message>
    <message>
        <source>What to tell %@</source>
        <translation>ما يجب أن تقوله لـ %@</translation>
    </message>
    <message>
        <source>What your books still need</source>
        <translation>ما تحتاجه دفاترك بعد</translation>
    </message>
    <message>
        <source>When it needs something only you know, it asks in its own window: answer there and it carries on. Nothing changes here until you approve.</source>
        <translation>عندما يحتاج شيئًا لا يعرفه سواك، يسأل في نافذته الخاصة: أجب هناك وسيواصل. لا يتغير شيء هنا حتى توافق.</translation>
    </message>
    <message>
        <source>Where is %@ now?</source>
        <translation>أين %@ الآن؟</translation>
    </message>
    <message>
        <source>Which AI app do you use?</source>
        <translation>أي تطبيق ذكاء اصطناعي تستخدم؟</translation>
    </message>
    <message>
        <source>With your %@ sign-in</source>
        <translation>بتسجيل دخولك إلى %@</translation>
    </message>
    <message>
        <source>You can leave this screen: the bell tells you when the setup is ready to review.</source>
        <translation>يمكنك مغادرة هذه الشاشة: سيخبرك الجرس عندما يصبح الإعداد جاهزًا للمراجعة.</translation>
    </message>
    <message>
        <source>Your bank, cash and card accounts. Rename the starter ones or add more; one account can hold several currencies.</source>
        <translation>حساباتك البنكية والنقدية وحسابات البطاقات. أعد تسمية الحسابات الأولية أو أضف غيرها؛ يمكن للحساب الواحد أن يحمل عدة عملات.</translation>
    </message>
    <message>
        <source>Your books are ready</source>
        <translation>دفاترك جاهزة</translation>
    </message>
    <message>
        <source>Your setup is ready to review</source>
        <translation>إعدادك جاهز للمراجعة</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>your agent</source>
        <translation>وكيلك</translation>
    </message>
    <message>
        <source>Other MCP app</source>
        <translation>تطبيق MCP آخر</translation>
    </message>
    <message>
        <source>AI agents read these pages too</source>
        <translation>يقرأ وكلاء الذكاء الاصطناعي هذه الصفحات أيضًا</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>كل الموضوعات</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>تواصل معنا</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>راسل الدعم</translation>
    </message>
    <message>
        <source>Questions, or something not working? Write to %@ and we’ll answer within a day.</source>
        <translation>لديك سؤال، أو هناك شيء لا يعمل؟ اكتب إلى %@ وسنرد خلال يوم.</translation>
    </message>
    <message>
        <source>Read the agents’ guide</source>
        <translation>اقرأ دليل الوكلاء</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>ذات صلة</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>ابحث في المساعدة</translation>
    </message>
    <message>
        <source>Short guides to every part of Kelvo. The “?” beside each screen’s title opens the one you need.</source>
        <translation>أدلة قصيرة لكل جزء من Kelvo. علامة «؟» بجانب عنوان كل شاشة تفتح الدليل الذي تحتاجه.</translation>
    </message>
    <message>
        <source>Through the get_help tool, so they follow the same rules you do.</source>
        <translation>عبر أداة get_help، فيتبعون القواعد نفسها التي تتبعها.</translation>
    </message>
    <message>
        <source>%@ have no entries, so they’re left blank rather than drawn as %@.</source>
        <translation>لا توجد قيود في %@، لذا تُترك فارغة بدلًا من رسمها على أنها %@.</translation>
    </message>
    <message>
        <source>%@ mo if revenue stopped</source>
        <translation>%@ شهر إذا توقفت الإيرادات</translation>
    </message>
    <message>
        <source>%@ of %@ · Planner</source>
        <translation>%@ من %@ · المخطِّط</translation>
    </message>
    <message>
        <source>%@ on cost</source>
        <translation>%@ على التكلفة</translation>
    </message>
    <message>
        <source>%@ pts vs prior %ld mo</source>
        <translation>%@ نقطة مقابل %ld شهر سابق</translation>
    </message>
    <message>
        <source>%@ to %@</source>
        <translation>%@ إلى %@</translation>
    </message>
    <message>
        <source>%@ vs prior %ld mo</source>
        <translation>%@ مقابل %ld شهر سابق</translation>
    </message>
    <message>
        <source>%@ · booked revenue</source>
        <translation>%@ · الإيرادات المسجلة</translation>
    </message>
    <message>
        <source>%@, billed in %@</source>
        <translation>%@، فوتر في %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld mo</source>
        <translation>
            <numerusform>%ld شهر</numerusform>
            <numerusform>شهر واحد</numerusform>
            <numerusform>شهران</numerusform>
            <numerusform>%ld أشهر</numerusform>
            <numerusform>%ld شهرًا</numerusform>
            <numerusform>%ld شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months of books</source>
        <translation>
            <numerusform>%ld شهر من الدفاتر</numerusform>
            <numerusform>شهر واحد من الدفاتر</numerusform>
            <numerusform>شهران من الدفاتر</numerusform>
            <numerusform>%ld أشهر من الدفاتر</numerusform>
            <numerusform>%ld شهرًا من الدفاتر</numerusform>
            <numerusform>%ld شهر من الدفاتر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items</source>
        <translation>
            <numerusform>%ld بند متكرر</numerusform>
            <numerusform>بند متكرر واحد</numerusform>
            <numerusform>بندان متكرران</numerusform>
            <numerusform>%ld بنود متكررة</numerusform>
            <numerusform>%ld بندًا متكررًا</numerusform>
            <numerusform>%ld بند متكرر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld smaller changes</source>
        <translation>
            <numerusform>%ld تغيير أصغر</numerusform>
            <numerusform>تغيير أصغر واحد</numerusform>
            <numerusform>تغييران أصغر</numerusform>
            <numerusform>%ld تغييرات أصغر</numerusform>
            <numerusform>%ld تغييرًا أصغر</numerusform>
            <numerusform>%ld تغيير أصغر</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month of books</source>
        <translation>شهر واحد من الدفاتر</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>12-month figures fill in as you book</source>
        <translation>تمتلئ أرقام الأشهر الاثني عشر كلما سجلت</translation>
    </message>
    <message>
        <source>24 months groups the bars by quarter so each stays readable. Click a quarter to open its months; hover for the figures.</source>
        <translation>في ٢٤ شهرًا تُجمع الأعمدة حسب الربع لتبقى مقروءة. انقر على ربع لفتح أشهره، ومرّر المؤشر لرؤية الأرقام.</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>متوسط ٣ أشهر</translation>
    </message>
    <message numerus="yes">
        <source>Across %ld bank accounts</source>
        <translation>
            <numerusform>عبر %ld حساب بنكي</numerusform>
            <numerusform>عبر حساب بنكي واحد</numerusform>
            <numerusform>عبر حسابين بنكيين</numerusform>
            <numerusform>عبر %ld حسابات بنكية</numerusform>
            <numerusform>عبر %ld حسابًا بنكيًا</numerusform>
            <numerusform>عبر %ld حساب بنكي</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a bank account</source>
        <translation>أضف حسابًا بنكيًا</translation>
    </message>
    <message>
        <source>Add a recurring item</source>
        <translation>أضف بندًا متكررًا</translation>
    </message>
    <message>
        <source>Add retainers or subscriptions in Recurring and this box shows MRR and how much of your costs they cover.</source>
        <translation>أضف الاشتراكات أو أتعاب الاحتفاظ في «المتكررة» ليعرض هذا المربع الإيراد الشهري المتكرر وقدر ما يغطيه من تكاليفك.</translation>
    </message>
    <message>
        <source>All one-off</source>
        <translation>كلها لمرة واحدة</translation>
    </message>
    <message>
        <source>All recurring</source>
        <translation>كلها متكررة</translation>
    </message>
    <message>
        <source>Analytics fills in as you book</source>
        <translation>تمتلئ التحليلات كلما سجلت</translation>
    </message>
    <message>
        <source>Ask AI why net income moved</source>
        <translation>اسأل الذكاء الاصطناعي لماذا تغيّر صافي الدخل</translation>
    </message>
    <message>
        <source>At the 3-month average</source>
        <translation>بمتوسط ٣ أشهر</translation>
    </message>
    <message>
        <source>Back to %@</source>
        <translation>العودة إلى %@</translation>
    </message>
    <message>
        <source>Book income and expenses</source>
        <translation>سجّل الإيرادات والمصروفات</translation>
    </message>
    <message>
        <source>Booked revenue split into recurring items and everything else. Click a month to open it; hover for the figures.</source>
        <translation>الإيرادات المسجلة مقسومة إلى بنود متكررة وكل ما عداها. انقر على شهر لفتحه، ومرّر المؤشر لرؤية الأرقام.</translation>
    </message>
    <message>
        <source>Books start %@</source>
        <translation>تبدأ الدفاتر في %@</translation>
    </message>
    <message>
        <source>Cash &amp; burn</source>
        <translation>النقد والاستهلاك</translation>
    </message>
    <message>
        <source>Cash in</source>
        <translation>النقد الداخل</translation>
    </message>
    <message>
        <source>Cash in − cash out</source>
        <translation>النقد الداخل − النقد الخارج</translation>
    </message>
    <message>
        <source>Cash in − cash out, %@</source>
        <translation>النقد الداخل − النقد الخارج، %@</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>النقد الخارج</translation>
    </message>
    <message>
        <source>Cash · %@</source>
        <translation>النقد · %@</translation>
    </message>
    <message>
        <source>Cash ÷ %@ monthly spend</source>
        <translation>النقد ÷ %@ إنفاق شهري</translation>
    </message>
    <message>
        <source>Cash, net cash flow, burn and runway</source>
        <translation>النقد وصافي التدفق والاستهلاك ومدة الصمود</translation>
    </message>
    <message>
        <source>Click to open %@</source>
        <translation>انقر لفتح %@</translation>
    </message>
    <message>
        <source>Clients · %@</source>
        <translation>العملاء · %@</translation>
    </message>
    <message>
        <source>Comparisons start with your second month, %@. Until then this card shows %@ on its own.</source>
        <translation>تبدأ المقارنات مع شهرك الثاني، %@. وحتى ذلك الحين تعرض هذه البطاقة %@ وحده.</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>التكاليف</translation>
    </message>
    <message>
        <source>Dividends and interest · %@</source>
        <translation>الأرباح الموزعة والفوائد · %@</translation>
    </message>
    <message>
        <source>Each line opens the transactions behind it.</source>
        <translation>يفتح كل سطر المعاملات التي وراءه.</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>كل ما عدا ذلك</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>اشرح</translation>
    </message>
    <message>
        <source>Explain what moved net income between %@ and %@: which accounts and contacts changed, and why.</source>
        <translation>اشرح ما الذي حرّك صافي الدخل بين %@ و%@: أي الحسابات وجهات الاتصال تغيّرت، ولماذا.</translation>
    </message>
    <message>
        <source>First month of books</source>
        <translation>الشهر الأول من الدفاتر</translation>
    </message>
    <message>
        <source>Higher than %@</source>
        <translation>أعلى من %@</translation>
    </message>
    <message>
        <source>If revenue stopped</source>
        <translation>إذا توقفت الإيرادات</translation>
    </message>
    <message>
        <source>In 1 bank account</source>
        <translation>في حساب بنكي واحد</translation>
    </message>
    <message>
        <source>Kept out of every figure on this page: they measure the business itself.</source>
        <translation>مستبعدة من كل أرقام هذه الصفحة الأخرى: فتلك تقيس النشاط نفسه.</translation>
    </message>
    <message>
        <source>Less than %@</source>
        <translation>أقل من %@</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>Lower than %@</source>
        <translation>أقل من %@</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>الهامش</translation>
    </message>
    <message>
        <source>More than %@</source>
        <translation>أكثر من %@</translation>
    </message>
    <message>
        <source>Net cash flow by month</source>
        <translation>صافي التدفق النقدي حسب الشهر</translation>
    </message>
    <message>
        <source>Net cash flow · %@</source>
        <translation>صافي التدفق النقدي · %@</translation>
    </message>
    <message>
        <source>Net income · %@</source>
        <translation>صافي الدخل · %@</translation>
    </message>
    <message>
        <source>New cost</source>
        <translation>تكلفة جديدة</translation>
    </message>
    <message>
        <source>No cost of revenue is booked, so gross margin reads 100%. Mark accounts as cost of revenue in</source>
        <translation>لا توجد تكلفة إيرادات مسجلة، لذا يظهر الهامش الإجمالي ١٠٠٪. حدّد الحسابات كتكلفة إيرادات في</translation>
    </message>
    <message numerus="yes">
        <source>No full %ld months before to compare</source>
        <translation>
            <numerusform>لا يوجد %ld شهر كامل قبلها للمقارنة</numerusform>
            <numerusform>لا يوجد شهر كامل قبلها للمقارنة</numerusform>
            <numerusform>لا يوجد شهران كاملان قبلها للمقارنة</numerusform>
            <numerusform>لا توجد %ld أشهر كاملة قبلها للمقارنة</numerusform>
            <numerusform>لا يوجد %ld شهرًا كاملًا قبلها للمقارنة</numerusform>
            <numerusform>لا يوجد %ld شهر كامل قبلها للمقارنة</numerusform>
        </translation>
    </message>
    <message>
        <source>No operating costs in %@ or %@.</source>
        <translation>لا توجد مصروفات تشغيلية في %@ أو %@.</translation>
    </message>
    <message>
        <source>No recurring income yet</source>
        <translation>لا يوجد دخل متكرر بعد</translation>
    </message>
    <message>
        <source>No retainers or subscriptions</source>
        <translation>لا اشتراكات ولا أتعاب احتفاظ</translation>
    </message>
    <message>
        <source>No revenue in these months.</source>
        <translation>لا توجد إيرادات في هذه الأشهر.</translation>
    </message>
    <message>
        <source>No revenue yet</source>
        <translation>لا إيرادات بعد</translation>
    </message>
    <message>
        <source>No spending yet</source>
        <translation>لا إنفاق بعد</translation>
    </message>
    <message>
        <source>None in %@</source>
        <translation>لا شيء في %@</translation>
    </message>
    <message>
        <source>None in the last %@</source>
        <translation>لا شيء في آخر %@</translation>
    </message>
    <message>
        <source>Not burning</source>
        <translation>لا استهلاك</translation>
    </message>
    <message>
        <source>Nothing changed net income from %@.</source>
        <translation>لم يغيّر شيء صافي الدخل منذ %@.</translation>
    </message>
    <message>
        <source>Nothing is booked in %@ yet. Each part of this page starts from something you add:</source>
        <translation>لا شيء مسجل في %@ بعد. يبدأ كل جزء من هذه الصفحة بشيء تضيفه:</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>لمرة واحدة</translation>
    </message>
    <message>
        <source>One-off %@</source>
        <translation>لمرة واحدة %@</translation>
    </message>
    <message>
        <source>One-off revenue</source>
        <translation>إيرادات لمرة واحدة</translation>
    </message>
    <message>
        <source>Only months with books are drawn. Click %@ to open it.</source>
        <translation>تُرسم الأشهر ذات الدفاتر فقط. انقر على %@ لفتحه.</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>تجاوز الميزانية</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>الربح</translation>
    </message>
    <message>
        <source>Profit by month</source>
        <translation>الربح حسب الشهر</translation>
    </message>
    <message>
        <source>Profit by quarter</source>
        <translation>الربح حسب الربع</translation>
    </message>
    <message>
        <source>Profit · %@</source>
        <translation>الربح · %@</translation>
    </message>
    <message>
        <source>Realized · %@</source>
        <translation>المحقق · %@</translation>
    </message>
    <message>
        <source>Recurring revenue</source>
        <translation>الإيرادات المتكررة</translation>
    </message>
    <message>
        <source>Recurring share of revenue · %@</source>
        <translation>الحصة المتكررة من الإيرادات · %@</translation>
    </message>
    <message>
        <source>Recurring · MRR %@</source>
        <translation>متكرر · الإيراد الشهري حتى %@</translation>
    </message>
    <message>
        <source>Recurring · none</source>
        <translation>متكرر · لا شيء</translation>
    </message>
    <message>
        <source>Revenue less every cost</source>
        <translation>الإيرادات ناقص كل التكاليف</translation>
    </message>
    <message>
        <source>Revenue · %@</source>
        <translation>الإيرادات · %@</translation>
    </message>
    <message>
        <source>Revenue, profit and costs by month</source>
        <translation>الإيرادات والربح والتكاليف حسب الشهر</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>المحدد</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>الحصة</translation>
    </message>
    <message>
        <source>Splits revenue into recurring and one-off</source>
        <translation>يقسم الإيرادات إلى متكررة ولمرة واحدة</translation>
    </message>
    <message>
        <source>The months every card covers</source>
        <translation>الأشهر التي تغطيها كل بطاقة</translation>
    </message>
    <message>
        <source>Top sources · share of %@ revenue</source>
        <translation>أهم المصادر · الحصة من إيرادات %@</translation>
    </message>
    <message>
        <source>Unrealized gain</source>
        <translation>الأرباح/الخسائر غير المحققة</translation>
    </message>
    <message>
        <source>Value · prices %@</source>
        <translation>القيمة · أسعار %@</translation>
    </message>
    <message>
        <source>What moved</source>
        <translation>ما الذي تغيّر</translation>
    </message>
    <message>
        <source>by quarter</source>
        <translation>حسب الربع</translation>
    </message>
    <message>
        <source>ended %@</source>
        <translation>انتهى %@</translation>
    </message>
    <message>
        <source>excludes cost of revenue</source>
        <translation>باستثناء تكلفة الإيرادات</translation>
    </message>
    <message>
        <source>from %@</source>
        <translation>من %@</translation>
    </message>
    <message>
        <source>from Analytics · Operating cost</source>
        <translation>من التحليلات · المصروفات التشغيلية</translation>
    </message>
    <message>
        <source>from Analytics · What moved</source>
        <translation>من التحليلات · ما الذي تغيّر</translation>
    </message>
    <message>
        <source>new</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>%@ against %@.</source>
        <translation>%@ مقابل %@.</translation>
    </message>
    <message>
        <source>%@ behind the line.</source>
        <translation>متأخر عن الخط بمقدار %@.</translation>
    </message>
    <message>
        <source>%@ mo</source>
        <translation>%@ شهر</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>%@ الآن</translation>
    </message>
    <message>
        <source>%@ of %@ · %@</source>
        <translation>%@ من %@ · %@</translation>
    </message>
    <message>
        <source>%@ over</source>
        <translation>تجاوز بمقدار %@</translation>
    </message>
    <message>
        <source>%@ pts</source>
        <translation>%@ نقطة</translation>
    </message>
    <message>
        <source>%@ short</source>
        <translation>ينقص %@</translation>
    </message>
    <message>
        <source>%@ there</source>
        <translation>%@ من الطريق</translation>
    </message>
    <message>
        <source>%@ · met</source>
        <translation>%@ · تحقق</translation>
    </message>
    <message>
        <source>%@/mo</source>
        <translation>%@/شهر</translation>
    </message>
    <message>
        <source>%@: all reached. Set the next one to keep the momentum.</source>
        <translation>%@: تحققت كلها. حدّد الهدف التالي لتحافظ على الزخم.</translation>
    </message>
    <message>
        <source>%@’s figure is %@; to reach %@ by %@ it has to grow about %@ every month.</source>
        <translation>رقم %@ هو %@؛ للوصول إلى %@ بحلول %@ يجب أن ينمو نحو %@ كل شهر.</translation>
    </message>
    <message>
        <source>%ld behind</source>
        <translation>%ld متأخرة</translation>
    </message>
    <message>
        <source>%ld breached</source>
        <translation>%ld متجاوزة</translation>
    </message>
    <message>
        <source>%ld healthy</source>
        <translation>%ld سليمة</translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are overdue: %@ of %@ owed to you.</source>
        <translation>
            <numerusform>%ld فاتورة متأخرة: %@ من %@ مستحقة لك.</numerusform>
            <numerusform>فاتورة واحدة متأخرة: %2$@ من %3$@ مستحقة لك.</numerusform>
            <numerusform>فاتورتان متأخرتان: %2$@ من %3$@ مستحقة لك.</numerusform>
            <numerusform>%ld فواتير متأخرة: %@ من %@ مستحقة لك.</numerusform>
            <numerusform>%ld فاتورةً متأخرة: %@ من %@ مستحقة لك.</numerusform>
            <numerusform>%ld فاتورة متأخرة: %@ من %@ مستحقة لك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, %@</source>
        <translation>
            <numerusform>%ld فاتورة، %@</numerusform>
            <numerusform>فاتورة واحدة، %2$@</numerusform>
            <numerusform>فاتورتان، %2$@</numerusform>
            <numerusform>%ld فواتير، %@</numerusform>
            <numerusform>%ld فاتورةً، %@</numerusform>
            <numerusform>%ld فاتورة، %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld on pace</source>
        <translation>%ld على المسار</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1 invoice, %@</source>
        <translation>فاتورة واحدة، %@</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>6-month average</source>
        <translation>متوسط ٦ أشهر</translation>
    </message>
    <message>
        <source>A line you don’t want to cross</source>
        <translation>خط لا تريد تجاوزه</translation>
    </message>
    <message>
        <source>A target is a number to reach by a date, like %@ MRR by June. A guardrail is a line you don’t want to cross, like cash covering 6 months of costs. Kelvo checks both against your books every day.</source>
        <translation>الهدف رقم تصل إليه بحلول تاريخ، مثل %@ إيرادات شهرية متكررة بحلول يونيو. الحد الآمن خط لا تريد تجاوزه، مثل نقد يغطي ٦ أشهر من التكاليف. يتحقق Kelvo من كليهما مقابل دفاترك كل يوم.</translation>
    </message>
    <message>
        <source>Above by</source>
        <translation>أعلى بمقدار</translation>
    </message>
    <message>
        <source>Above the minimum: %@ against %@. Kelvo checks it every day.</source>
        <translation>فوق الحد الأدنى: %@ مقابل %@. يتحقق Kelvo منه كل يوم.</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>المحققة</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>النشطة</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>الفعلي</translation>
    </message>
    <message>
        <source>Actual vs required</source>
        <translation>الفعلي مقابل المطلوب</translation>
    </message>
    <message>
        <source>Add a limit to save.</source>
        <translation>أضف حدًا للحفظ.</translation>
    </message>
    <message>
        <source>Add an amount to save.</source>
        <translation>أضف مبلغًا للحفظ.</translation>
    </message>
    <message>
        <source>Aging report</source>
        <translation>أعمار الذمم</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Ahead by %@.</source>
        <translation>متقدم بمقدار %@.</translation>
    </message>
    <message>
        <source>Alerts on Overview</source>
        <translation>التنبيهات في النظرة العامة</translation>
    </message>
    <message>
        <source>All %ld met</source>
        <translation>تحققت كلها (%ld)</translation>
    </message>
    <message>
        <source>Archive instead</source>
        <translation>الأرشفة بدلًا من ذلك</translation>
    </message>
    <message>
        <source>Archived “%@”</source>
        <translation>تمت أرشفة «%@»</translation>
    </message>
    <message>
        <source>Archived: not checked and no alerts until you restore it. Its history is kept.</source>
        <translation>مؤرشف: لا تحقق ولا تنبيهات حتى تستعيده. يُحتفظ بسجله.</translation>
    </message>
    <message>
        <source>Ask AI why</source>
        <translation>اسأل الذكاء الاصطناعي عن السبب</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, after the deadline.</source>
        <translation>بمعدل %@ شهريًا يصل إلى %@ في %@، بعد الموعد النهائي.</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, on time.</source>
        <translation>بمعدل %@ شهريًا يصل إلى %@ في %@، في الموعد.</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>على الأقل</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>على الأكثر</translation>
    </message>
    <message>
        <source>At this pace it won’t reach %@ by %@; it needs about %@ a month.</source>
        <translation>بهذه الوتيرة لن يصل إلى %@ بحلول %@؛ يحتاج إلى نحو %@ شهريًا.</translation>
    </message>
    <message>
        <source>Average days to pay</source>
        <translation>متوسط أيام السداد</translation>
    </message>
    <message>
        <source>Below by</source>
        <translation>أدنى بمقدار</translation>
    </message>
    <message>
        <source>Below the minimum since %@.</source>
        <translation>دون الحد الأدنى منذ %@.</translation>
    </message>
    <message>
        <source>Below the minimum.</source>
        <translation>دون الحد الأدنى.</translation>
    </message>
    <message>
        <source>By</source>
        <translation>بحلول</translation>
    </message>
    <message>
        <source>Cash flow report</source>
        <translation>قائمة التدفقات النقدية</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>يُفحص</translation>
    </message>
    <message>
        <source>Checked against your books · %@</source>
        <translation>مطابَق مع دفاترك · %@</translation>
    </message>
    <message>
        <source>Collecting %@ alone brings it back under %@.</source>
        <translation>تحصيل %@ وحده يعيده تحت %@.</translation>
    </message>
    <message>
        <source>Couldn’t archive</source>
        <translation>تعذرت الأرشفة</translation>
    </message>
    <message>
        <source>Create goal</source>
        <translation>إنشاء الهدف</translation>
    </message>
    <message>
        <source>Delete goal…</source>
        <translation>حذف الهدف…</translation>
    </message>
    <message>
        <source>Due %@ · a payment term is late</source>
        <translation>مستحق %@ · قسط متأخر</translation>
    </message>
    <message>
        <source>Edit goal</source>
        <translation>تعديل الهدف</translation>
    </message>
    <message>
        <source>Equity (book value)</source>
        <translation>حقوق الملكية (القيمة الدفترية)</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>كل شهر</translation>
    </message>
    <message>
        <source>Every target is met</source>
        <translation>تحققت كل الأهداف</translation>
    </message>
    <message>
        <source>Everything owed to you</source>
        <translation>كل ما هو مستحق لك</translation>
    </message>
    <message>
        <source>Expected today %@</source>
        <translation>المتوقع اليوم %@</translation>
    </message>
    <message>
        <source>Fill the bar from</source>
        <translation>املأ الشريط بدءًا من</translation>
    </message>
    <message>
        <source>From %@ you’re %@ there today. From today’s value the bar starts empty and counts only new growth.</source>
        <translation>بدءًا من %@ قطعت اليوم %@ من الطريق. بدءًا من قيمة اليوم يبدأ الشريط فارغًا ويحسب النمو الجديد فقط.</translation>
    </message>
    <message>
        <source>From today’s value the bar starts empty and counts only new growth.</source>
        <translation>بدءًا من قيمة اليوم يبدأ الشريط فارغًا ويحسب النمو الجديد فقط.</translation>
    </message>
    <message>
        <source>Goals you archive show up here. Nothing is checked while they’re archived, and you can restore them.</source>
        <translation>تظهر هنا الأهداف التي تؤرشفها. لا يُفحص شيء أثناء أرشفتها، ويمكنك استعادتها.</translation>
    </message>
    <message>
        <source>Gross margin</source>
        <translation>هامش الربح الإجمالي</translation>
    </message>
    <message>
        <source>Guardrail</source>
        <translation>حد آمن</translation>
    </message>
    <message>
        <source>Guardrail · archived</source>
        <translation>حد آمن · مؤرشف</translation>
    </message>
    <message>
        <source>Guardrail · you’re at %@</source>
        <translation>حد آمن · أنت عند %@</translation>
    </message>
    <message>
        <source>Guardrails</source>
        <translation>الحدود الآمنة</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>الهامش المتبقي</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>الصحة المالية</translation>
    </message>
    <message>
        <source>Hidden from Active and Overview · no alerts · history kept</source>
        <translation>مخفية من النشطة والنظرة العامة · بلا تنبيهات · يُحتفظ بالسجل</translation>
    </message>
    <message>
        <source>Holdings at their latest prices</source>
        <translation>الحيازات بأحدث أسعارها</translation>
    </message>
    <message>
        <source>Investment income this year</source>
        <translation>دخل الاستثمار هذا العام</translation>
    </message>
    <message>
        <source>Investments value</source>
        <translation>قيمة الاستثمارات</translation>
    </message>
    <message>
        <source>It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.</source>
        <translation>سيختفي من الأهداف والنظرة العامة. يمكنك التراجع عن ذلك من النشاط، أو أرشفته بدلًا من ذلك لإبعاده عن الطريق.</translation>
    </message>
    <message>
        <source>Kelvo checks it against your books every day.</source>
        <translation>يتحقق Kelvo منه مقابل دفاترك كل يوم.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>الحد</translation>
    </message>
    <message>
        <source>Limit %@</source>
        <translation>الحد %@</translation>
    </message>
    <message>
        <source>Look at my goal “%@” (%@: %@ now, %@ %@). Why is it %@, and what in my books would move it most?</source>
        <translation>انظر إلى هدفي «%@» (%@: %@ الآن، %@ %@). لماذا هو %@، وما الذي في دفاتري سيحركه أكثر؟</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>المقياس</translation>
    </message>
    <message>
        <source>Met on</source>
        <translation>تحقق في</translation>
    </message>
    <message>
        <source>Met targets stay here until you archive them</source>
        <translation>تبقى الأهداف المحققة هنا حتى تؤرشفها</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <source>Minimum %@</source>
        <translation>الحد الأدنى %@</translation>
    </message>
    <message>
        <source>Monthly recurring revenue</source>
        <translation>الإيرادات الشهرية المتكررة</translation>
    </message>
    <message>
        <source>Months of costs covered by cash</source>
        <translation>أشهر التكاليف التي يغطيها النقد</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>المطلوب</translation>
    </message>
    <message>
        <source>Net cash flow (3-month average)</source>
        <translation>صافي التدفق النقدي (متوسط ٣ أشهر)</translation>
    </message>
    <message>
        <source>Net cash flow, 3-month average</source>
        <translation>صافي التدفق النقدي، متوسط ٣ أشهر</translation>
    </message>
    <message>
        <source>Net income this month</source>
        <translation>صافي الدخل هذا الشهر</translation>
    </message>
    <message>
        <source>New goal</source>
        <translation>هدف جديد</translation>
    </message>
    <message>
        <source>New guardrail</source>
        <translation>حد آمن جديد</translation>
    </message>
    <message>
        <source>New target</source>
        <translation>هدف رقمي جديد</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>الهدف التالي</translation>
    </message>
    <message>
        <source>Next: %@</source>
        <translation>التالي: %@</translation>
    </message>
    <message>
        <source>No trend yet</source>
        <translation>لا اتجاه بعد</translation>
    </message>
    <message>
        <source>Not by %@</source>
        <translation>ليس بحلول %@</translation>
    </message>
    <message>
        <source>Not checked while archived</source>
        <translation>لا يُفحص أثناء الأرشفة</translation>
    </message>
    <message>
        <source>Now %@</source>
        <translation>الآن %@</translation>
    </message>
    <message>
        <source>One invoice is overdue: %@ of %@ owed to you.</source>
        <translation>فاتورة واحدة متأخرة: %@ من %@ مستحقة لك.</translation>
    </message>
    <message>
        <source>Operating costs</source>
        <translation>المصروفات التشغيلية</translation>
    </message>
    <message>
        <source>Or start from your books</source>
        <translation>أو ابدأ من دفاترك</translation>
    </message>
    <message>
        <source>Over by</source>
        <translation>تجاوز بمقدار</translation>
    </message>
    <message>
        <source>Over the limit</source>
        <translation>فوق الحد</translation>
    </message>
    <message>
        <source>Over the limit since %@.</source>
        <translation>فوق الحد منذ %@.</translation>
    </message>
    <message>
        <source>Over the limit.</source>
        <translation>فوق الحد.</translation>
    </message>
    <message>
        <source>Overdue share of receivables</source>
        <translation>حصة المتأخرات من الذمم المدينة</translation>
    </message>
    <message>
        <source>Pick an account to save.</source>
        <translation>اختر حسابًا للحفظ.</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>المتوقع</translation>
    </message>
    <message>
        <source>Reach a number by a date</source>
        <translation>الوصول إلى رقم بحلول تاريخ</translation>
    </message>
    <message>
        <source>Reached on %@. It has stayed there since.</source>
        <translation>تحقق في %@. وبقي كذلك منذ ذلك الحين.</translation>
    </message>
    <message>
        <source>Reached, and it has held for two years or more.</source>
        <translation>تحقق، وثبت لمدة عامين أو أكثر.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>المطلوب</translation>
    </message>
    <message>
        <source>Restored “%@”</source>
        <translation>تمت استعادة «%@»</translation>
    </message>
    <message>
        <source>Revenue this month</source>
        <translation>الإيرادات هذا الشهر</translation>
    </message>
    <message>
        <source>Revenue transactions</source>
        <translation>معاملات الإيرادات</translation>
    </message>
    <message>
        <source>See achieved</source>
        <translation>عرض المحققة</translation>
    </message>
    <message numerus="yes">
        <source>Send %ld reminders</source>
        <translation>
            <numerusform>إرسال %ld تذكير</numerusform>
            <numerusform>إرسال تذكير واحد</numerusform>
            <numerusform>إرسال تذكيرين</numerusform>
            <numerusform>إرسال %ld تذكيرات</numerusform>
            <numerusform>إرسال %ld تذكيرًا</numerusform>
            <numerusform>إرسال %ld تذكير</numerusform>
        </translation>
    </message>
    <message>
        <source>Send a reminder</source>
        <translation>إرسال تذكير</translation>
    </message>
    <message>
        <source>Set the next target</source>
        <translation>حدّد الهدف التالي</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>يجب أن يكون</translation>
    </message>
    <message>
        <source>Should stay</source>
        <translation>يجب أن يبقى</translation>
    </message>
    <message>
        <source>Spending on one account…</source>
        <translation>الإنفاق على حساب واحد…</translation>
    </message>
    <message>
        <source>Spending this month</source>
        <translation>الإنفاق هذا الشهر</translation>
    </message>
    <message>
        <source>Starts %@</source>
        <translation>يبدأ %@</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>هدف</translation>
    </message>
    <message>
        <source>Target %@</source>
        <translation>الهدف %@</translation>
    </message>
    <message>
        <source>Target · archived</source>
        <translation>هدف · مؤرشف</translation>
    </message>
    <message>
        <source>Target · you’re at %@</source>
        <translation>هدف · أنت عند %@</translation>
    </message>
    <message>
        <source>Targets you reach show up here, with the day they were met.</source>
        <translation>تظهر هنا الأهداف التي تحققها، مع يوم تحققها.</translation>
    </message>
    <message>
        <source>Today’s %@</source>
        <translation>قيمة اليوم %@</translation>
    </message>
    <message>
        <source>Took</source>
        <translation>استغرق</translation>
    </message>
    <message>
        <source>Try a change in Planner</source>
        <translation>جرّب تغييرًا في المخطِّط</translation>
    </message>
    <message>
        <source>Try changes in Planner</source>
        <translation>جرّب تغييرات في المخطِّط</translation>
    </message>
    <message>
        <source>Unrealized gain on investments</source>
        <translation>الأرباح/الخسائر غير المحققة على الاستثمارات</translation>
    </message>
    <message>
        <source>What moves it</source>
        <translation>ما الذي يحركه</translation>
    </message>
    <message>
        <source>What moves it · %@</source>
        <translation>ما الذي يحركه · %@</translation>
    </message>
    <message>
        <source>What’s overdue</source>
        <translation>ما هو متأخر</translation>
    </message>
    <message>
        <source>Where it is</source>
        <translation>أين هو</translation>
    </message>
    <message>
        <source>Within the limit: %@ against %@. Kelvo checks it every day.</source>
        <translation>ضمن الحد: %@ مقابل %@. يتحقق Kelvo منه كل يوم.</translation>
    </message>
    <message>
        <source>Written for you · type to rename</source>
        <translation>مكتوب لك · اكتب لإعادة التسمية</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>a limit of %@</source>
        <translation>حد %@</translation>
    </message>
    <message>
        <source>a minimum of %@</source>
        <translation>حد أدنى %@</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>على الأقل</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>على الأكثر</translation>
    </message>
    <message>
        <source>e.g. %@ MRR by June</source>
        <translation>مثلًا: %@ إيرادات شهرية متكررة بحلول يونيو</translation>
    </message>
    <message>
        <source>expected %@</source>
        <translation>المتوقع %@</translation>
    </message>
    <message>
        <source>limit %@</source>
        <translation>الحد %@</translation>
    </message>
    <message>
        <source>met %@</source>
        <translation>تحقق %@</translation>
    </message>
    <message>
        <source>minimum %@</source>
        <translation>الحد الأدنى %@</translation>
    </message>
    <message>
        <source>needs %@/mo</source>
        <translation>يحتاج %@/شهر</translation>
    </message>
    <message>
        <source>of %@ by %@</source>
        <translation>من %@ بحلول %@</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source> / mo</source>
        <translation> / شهر</translation>
    </message>
    <message>
        <source>%@ copy</source>
        <translation>نسخة من %@</translation>
    </message>
    <message>
        <source>%@ ends</source>
        <translation>انتهاء %@</translation>
    </message>
    <message>
        <source>%@ if on</source>
        <translation>%@ إذا شُغّل</translation>
    </message>
    <message>
        <source>%@ in 12 mo</source>
        <translation>%@ خلال ١٢ شهرًا</translation>
    </message>
    <message>
        <source>%@ in 6 mo</source>
        <translation>%@ خلال ٦ أشهر</translation>
    </message>
    <message>
        <source>%@ → ongoing</source>
        <translation>%@ ← مستمر</translation>
    </message>
    <message>
        <source>%@, month closed</source>
        <translation>%@، الشهر مغلق</translation>
    </message>
    <message>
        <source>%@, today</source>
        <translation>%@، اليوم</translation>
    </message>
    <message numerus="yes">
        <source>%ld budgets · %@ a month</source>
        <translation>
            <numerusform>%ld ميزانية · %@ شهريًا</numerusform>
            <numerusform>ميزانية واحدة · %2$@ شهريًا</numerusform>
            <numerusform>ميزانيتان · %2$@ شهريًا</numerusform>
            <numerusform>%ld ميزانيات · %@ شهريًا</numerusform>
            <numerusform>%ld ميزانيةً · %@ شهريًا</numerusform>
            <numerusform>%ld ميزانية · %@ شهريًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld empty lines hidden · Show</source>
        <translation>
            <numerusform>%ld سطر فارغ مخفي · إظهار</numerusform>
            <numerusform>سطر فارغ واحد مخفي · إظهار</numerusform>
            <numerusform>سطران فارغان مخفيان · إظهار</numerusform>
            <numerusform>%ld أسطر فارغة مخفية · إظهار</numerusform>
            <numerusform>%ld سطرًا فارغًا مخفية · إظهار</numerusform>
            <numerusform>%ld سطر فارغ مخفية · إظهار</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months dip, by up to %@</source>
        <translation>
            <numerusform>%ld شهر ينخفض، بما يصل إلى %@</numerusform>
            <numerusform>شهر واحد ينخفض، بما يصل إلى %2$@</numerusform>
            <numerusform>شهران ينخفضان، بما يصل إلى %2$@</numerusform>
            <numerusform>%ld أشهر تنخفض، بما يصل إلى %@</numerusform>
            <numerusform>%ld شهرًا تنخفض، بما يصل إلى %@</numerusform>
            <numerusform>%ld شهر تنخفض، بما يصل إلى %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@</source>
        <translation>
            <numerusform>%ld حساب مصروفات آخر بلا حد: %@</numerusform>
            <numerusform>حساب مصروفات واحد آخر بلا حد: %2$@</numerusform>
            <numerusform>حسابا مصروفات آخران بلا حد: %2$@</numerusform>
            <numerusform>%ld حسابات مصروفات أخرى بلا حد: %@</numerusform>
            <numerusform>%ld حساب مصروفات آخر بلا حد: %@</numerusform>
            <numerusform>%ld حساب مصروفات آخر بلا حد: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@ and %ld more</source>
        <translation>
            <numerusform>%ld حساب مصروفات آخر بلا حد: %@ وغيرها (%ld)</numerusform>
            <numerusform>حساب مصروفات واحد آخر بلا حد: %2$@ وغيره (%3$ld)</numerusform>
            <numerusform>حسابا مصروفات آخران بلا حد: %2$@ وغيرهما (%3$ld)</numerusform>
            <numerusform>%ld حسابات مصروفات أخرى بلا حد: %@ وغيرها (%ld)</numerusform>
            <numerusform>%ld حسابًا آخر للمصروفات بلا حد: %@ وغيرها (%ld)</numerusform>
            <numerusform>%ld حساب مصروفات آخر بلا حد: %@ وغيرها (%ld)</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld changes on</source>
        <translation>%ld من %ld تغييرات مفعّلة</translation>
    </message>
    <message>
        <source>%ld of %ld on</source>
        <translation>%ld من %ld مفعّلة</translation>
    </message>
    <message numerus="yes">
        <source>%ld rates</source>
        <translation>
            <numerusform>%ld سعر</numerusform>
            <numerusform>سعر واحد</numerusform>
            <numerusform>سعران</numerusform>
            <numerusform>%ld أسعار</numerusform>
            <numerusform>%ld سعرًا</numerusform>
            <numerusform>%ld سعر</numerusform>
        </translation>
    </message>
    <message>
        <source>12-month view</source>
        <translation>عرض ١٢ شهرًا</translation>
    </message>
    <message>
        <source>A client leaves</source>
        <translation>عميل يغادر</translation>
    </message>
    <message>
        <source>A monthly cost from a start month, plus a one-time setup cost.</source>
        <translation>تكلفة شهرية من شهر بداية، مع تكلفة إعداد لمرة واحدة.</translation>
    </message>
    <message>
        <source>A scenario is your forecast plus the changes you pick: a hire, a client leaving, a price rise. Your books never change.</source>
        <translation>السيناريو هو توقعك مع التغييرات التي تختارها: توظيف، أو مغادرة عميل، أو رفع الأسعار. دفاترك لا تتغير أبدًا.</translation>
    </message>
    <message>
        <source>Add change</source>
        <translation>إضافة تغيير</translation>
    </message>
    <message>
        <source>Adds %@ a month by %@.</source>
        <translation>يضيف %@ شهريًا بحلول %@.</translation>
    </message>
    <message>
        <source>Always on the chart while open</source>
        <translation>يبقى على المخطط ما دام مفتوحًا</translation>
    </message>
    <message>
        <source>Ask AI for a scenario</source>
        <translation>اطلب سيناريو من الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Bars turn orange at 80%% and red past the limit. Overview’s Needs attention shows both. Amounts in %@ at each day’s rate.</source>
        <translation>تصبح الأشرطة برتقالية عند ٨٠٪ وحمراء بعد الحد. يعرض قسم «يحتاج إلى انتباه» في النظرة العامة كليهما. المبالغ بعملة %@ بسعر كل يوم.</translation>
    </message>
    <message>
        <source>Bills due</source>
        <translation>فواتير موردين مستحقة</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>الميزانيات</translation>
    </message>
    <message>
        <source>Build a planner scenario for this, with its changes: %@</source>
        <translation>أنشئ سيناريو في المخطِّط لهذا، مع تغييراته: %@</translation>
    </message>
    <message>
        <source>Build me a planner scenario: ask me what I’m considering, then add it with its changes.</source>
        <translation>أنشئ لي سيناريو في المخطِّط: اسألني عمّا أفكر فيه، ثم أضفه مع تغييراته.</translation>
    </message>
    <message>
        <source>Built from</source>
        <translation>مبني على</translation>
    </message>
    <message>
        <source>Cash dips to %@ in %@.</source>
        <translation>ينخفض النقد إلى %@ في %@.</translation>
    </message>
    <message>
        <source>Cash ends where the forecast does.</source>
        <translation>ينتهي النقد حيث ينتهي التوقع.</translation>
    </message>
    <message>
        <source>Cash stays above today’s balance the whole time.</source>
        <translation>يبقى النقد فوق رصيد اليوم طوال الفترة.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>التغييرات</translation>
    </message>
    <message>
        <source>Click a dot to show that scenario on the chart. Up to 3.</source>
        <translation>انقر نقطة لإظهار ذلك السيناريو على المخطط. حتى ٣.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Compare · %ld</source>
        <translation>مقارنة · %ld</translation>
    </message>
    <message>
        <source>Cost change</source>
        <translation>تغيير التكاليف</translation>
    </message>
    <message>
        <source>Costs %@ a month more by %@.</source>
        <translation>يكلّف %@ شهريًا إضافيًا بحلول %@.</translation>
    </message>
    <message>
        <source>Couldn’t add</source>
        <translation>تعذرت الإضافة</translation>
    </message>
    <message>
        <source>Couldn’t create budgets</source>
        <translation>تعذر إنشاء الميزانيات</translation>
    </message>
    <message>
        <source>Couldn’t rename</source>
        <translation>تعذرت إعادة التسمية</translation>
    </message>
    <message>
        <source>Count this change</source>
        <translation>احتسب هذا التغيير</translation>
    </message>
    <message>
        <source>Covers money that isn’t recurring or due: Other spending and Other money in.</source>
        <translation>يشمل المال غير المتكرر وغير المستحق: إنفاق آخر ووارد آخر.</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld budgets</source>
        <translation>
            <numerusform>إنشاء %ld ميزانية</numerusform>
            <numerusform>إنشاء ميزانية واحدة</numerusform>
            <numerusform>إنشاء ميزانيتين</numerusform>
            <numerusform>إنشاء %ld ميزانيات</numerusform>
            <numerusform>إنشاء %ld ميزانيةً</numerusform>
            <numerusform>إنشاء %ld ميزانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Create 1 budget</source>
        <translation>إنشاء ميزانية واحدة</translation>
    </message>
    <message>
        <source>Delete the scenario “%@”?</source>
        <translation>حذف السيناريو «%@»؟</translation>
    </message>
    <message>
        <source>Due dates</source>
        <translation>تواريخ الاستحقاق</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>كل شهر</translation>
    </message>
    <message>
        <source>Each one in its own currency, at the latest rate.</source>
        <translation>كلٌّ بعملته، بأحدث سعر.</translation>
    </message>
    <message>
        <source>Edit limit</source>
        <translation>تعديل الحد</translation>
    </message>
    <message>
        <source>Ending cash</source>
        <translation>النقد الختامي</translation>
    </message>
    <message>
        <source>Ending cash by month</source>
        <translation>النقد الختامي حسب الشهر</translation>
    </message>
    <message>
        <source>Everything else, averaged over</source>
        <translation>كل ما عدا ذلك، متوسطًا على</translation>
    </message>
    <message>
        <source>Everything is in %@.</source>
        <translation>كل شيء بعملة %@.</translation>
    </message>
    <message>
        <source>Expense account</source>
        <translation>حساب المصروفات</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>التوقع</translation>
    </message>
    <message>
        <source>Forecast %@</source>
        <translation>التوقع %@</translation>
    </message>
    <message>
        <source>Grow all income by a percentage from a month on.</source>
        <translation>زيادة كل الدخل بنسبة مئوية ابتداءً من شهر.</translation>
    </message>
    <message>
        <source>Half of it</source>
        <translation>نصفه</translation>
    </message>
    <message>
        <source>Hide empty lines</source>
        <translation>إخفاء الأسطر الفارغة</translation>
    </message>
    <message>
        <source>Hide from the chart</source>
        <translation>إخفاء من المخطط</translation>
    </message>
    <message>
        <source>Hire someone</source>
        <translation>توظيف شخص</translation>
    </message>
    <message>
        <source>How much of what’s overdue to expect next month.</source>
        <translation>كم تتوقع من المتأخر الشهر القادم.</translation>
    </message>
    <message>
        <source>Interest due</source>
        <translation>فوائد مستحقة</translation>
    </message>
    <message>
        <source>Invoices due</source>
        <translation>فواتير مستحقة</translation>
    </message>
    <message>
        <source>Laptop and setup</source>
        <translation>حاسوب محمول وإعداد</translation>
    </message>
    <message>
        <source>Last 6 months</source>
        <translation>آخر ٦ أشهر</translation>
    </message>
    <message>
        <source>Last month’s accuracy</source>
        <translation>دقة الشهر الماضي</translation>
    </message>
    <message>
        <source>Leave this change out</source>
        <translation>استبعد هذا التغيير</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>دفتر الأستاذ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>المتبقي</translation>
    </message>
    <message>
        <source>Left unused</source>
        <translation>غير مستخدم</translation>
    </message>
    <message>
        <source>Lowest cash</source>
        <translation>أدنى نقد</translation>
    </message>
    <message>
        <source>Maturities</source>
        <translation>الاستحقاقات</translation>
    </message>
    <message>
        <source>Months losing cash</source>
        <translation>أشهر تخسر نقدًا</translation>
    </message>
    <message>
        <source>Near the limit · 80%+</source>
        <translation>قرب الحد · ٨٠٪ فأكثر</translation>
    </message>
    <message>
        <source>Needs a month</source>
        <translation>يحتاج إلى شهر</translation>
    </message>
    <message>
        <source>Net cash flow</source>
        <translation>صافي التدفق النقدي</translation>
    </message>
    <message numerus="yes">
        <source>Net cash flow · %ld mo</source>
        <translation>
            <numerusform>صافي التدفق النقدي · %ld شهر</numerusform>
            <numerusform>صافي التدفق النقدي · شهر واحد</numerusform>
            <numerusform>صافي التدفق النقدي · شهران</numerusform>
            <numerusform>صافي التدفق النقدي · %ld أشهر</numerusform>
            <numerusform>صافي التدفق النقدي · %ld شهرًا</numerusform>
            <numerusform>صافي التدفق النقدي · %ld شهر</numerusform>
        </translation>
    </message>
    <message>
        <source>Net cash flow · average</source>
        <translation>صافي التدفق النقدي · المتوسط</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>ميزانية جديدة</translation>
    </message>
    <message>
        <source>New expense</source>
        <translation>مصروف جديد</translation>
    </message>
    <message>
        <source>New hire</source>
        <translation>موظف جديد</translation>
    </message>
    <message>
        <source>New income</source>
        <translation>دخل جديد</translation>
    </message>
    <message>
        <source>New scenario</source>
        <translation>سيناريو جديد</translation>
    </message>
    <message>
        <source>No changes are on, so this is the forecast as it is.</source>
        <translation>لا توجد تغييرات مفعّلة، لذا هذا هو التوقع كما هو.</translation>
    </message>
    <message>
        <source>No changes yet. Add a hire, a client leaving or a price rise and see what it does to cash.</source>
        <translation>لا تغييرات بعد. أضف توظيفًا أو مغادرة عميل أو رفعًا للأسعار وشاهد أثره على النقد.</translation>
    </message>
    <message>
        <source>No month loses cash</source>
        <translation>لا يخسر أي شهر نقدًا</translation>
    </message>
    <message>
        <source>No scenarios yet.</source>
        <translation>لا سيناريوهات بعد.</translation>
    </message>
    <message>
        <source>None of it</source>
        <translation>لا شيء منه</translation>
    </message>
    <message>
        <source>Nothing booked here in %@.</source>
        <translation>لم يُقيَّد شيء هنا في %@.</translation>
    </message>
    <message>
        <source>Of the limit</source>
        <translation>من الحد</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>واحدة تلو الأخرى</translation>
    </message>
    <message>
        <source>One-time · money in</source>
        <translation>لمرة واحدة · وارد</translation>
    </message>
    <message>
        <source>One-time · money out</source>
        <translation>لمرة واحدة · صادر</translation>
    </message>
    <message>
        <source>Open Recurring</source>
        <translation>فتح المتكررة</translation>
    </message>
    <message>
        <source>Open Scenarios</source>
        <translation>فتح السيناريوهات</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates</source>
        <translation>الفواتير وفواتير الموردين المفتوحة في تواريخ استحقاقها</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>تشغيلية</translation>
    </message>
    <message>
        <source>Other currencies, at the latest rate</source>
        <translation>العملات الأخرى، بأحدث سعر</translation>
    </message>
    <message>
        <source>Other money in</source>
        <translation>وارد آخر</translation>
    </message>
    <message>
        <source>Other spending</source>
        <translation>إنفاق آخر</translation>
    </message>
    <message>
        <source>Over in %ld of 6 months</source>
        <translation>تجاوز في %ld من ٦ أشهر</translation>
    </message>
    <message>
        <source>Overview stops warning about this account. You can undo this from Activity.</source>
        <translation>تتوقف النظرة العامة عن التحذير بشأن هذا الحساب. يمكنك التراجع عن ذلك من النشاط.</translation>
    </message>
    <message>
        <source>Prices up 10%</source>
        <translation>رفع الأسعار ١٠٪</translation>
    </message>
    <message>
        <source>Projected cash</source>
        <translation>النقد المتوقع</translation>
    </message>
    <message>
        <source>Raise prices</source>
        <translation>رفع الأسعار</translation>
    </message>
    <message>
        <source>Raise prices 10%</source>
        <translation>رفع الأسعار ١٠٪</translation>
    </message>
    <message>
        <source>Read-only. Try changes in</source>
        <translation>للقراءة فقط. جرّب التغييرات في</translation>
    </message>
    <message>
        <source>Recurring income</source>
        <translation>دخل متكرر</translation>
    </message>
    <message>
        <source>Recurring items, on their dates</source>
        <translation>البنود المتكررة، في تواريخها</translation>
    </message>
    <message>
        <source>Remove this budget?</source>
        <translation>إزالة هذه الميزانية؟</translation>
    </message>
    <message>
        <source>Revenue growth · all income</source>
        <translation>نمو الإيرادات · كل الدخل</translation>
    </message>
    <message>
        <source>Scenario %ld</source>
        <translation>سيناريو %ld</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>السيناريوهات</translation>
    </message>
    <message>
        <source>Set a limit</source>
        <translation>تعيين حد</translation>
    </message>
    <message>
        <source>Set monthly limits from what you usually spend</source>
        <translation>حدد حدودًا شهرية مما تنفقه عادةً</translation>
    </message>
    <message>
        <source>Show on the chart</source>
        <translation>إظهار على المخطط</translation>
    </message>
    <message>
        <source>Spending limit</source>
        <translation>حد الإنفاق</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>المنفق</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>ابدأ فارغًا</translation>
    </message>
    <message>
        <source>Start with 1 change</source>
        <translation>ابدأ بتغيير واحد</translation>
    </message>
    <message>
        <source>Start with 2 changes</source>
        <translation>ابدأ بتغييرين</translation>
    </message>
    <message>
        <source>Stop a recurring income item from the month you choose.</source>
        <translation>أوقف بند دخل متكرر من الشهر الذي تختاره.</translation>
    </message>
    <message>
        <source>Stops</source>
        <translation>يتوقف</translation>
    </message>
    <message>
        <source>Suggested limit</source>
        <translation>الحد المقترح</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>The forecast is read-only. Try changes in Scenarios.</source>
        <translation>التوقع للقراءة فقط. جرّب التغييرات في السيناريوهات.</translation>
    </message>
    <message>
        <source>Today · %@</source>
        <translation>اليوم · %@</translation>
    </message>
    <message>
        <source>Try a what-if before you decide</source>
        <translation>جرّب «ماذا لو» قبل أن تقرر</translation>
    </message>
    <message>
        <source>Up to 3 scenarios, each in its own colour.</source>
        <translation>حتى ٣ سيناريوهات، لكلٍّ لونه.</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>حُدّث %@</translation>
    </message>
    <message>
        <source>Warn on Overview at 80% and 100%</source>
        <translation>التحذير في النظرة العامة عند ٨٠٪ و١٠٠٪</translation>
    </message>
    <message>
        <source>We looked at the last 3 months of each expense account and rounded up. Pick the ones to watch; Overview warns you at 80% and 100%.</source>
        <translation>اطّلعنا على آخر ٣ أشهر لكل حساب مصروفات وقرّبنا للأعلى. اختر ما تريد مراقبته؛ تحذّرك النظرة العامة عند ٨٠٪ و١٠٠٪.</translation>
    </message>
    <message>
        <source>With %@</source>
        <translation>مع %@</translation>
    </message>
    <message>
        <source>actual, then forecast</source>
        <translation>فعلي ثم متوقع</translation>
    </message>
    <message>
        <source>all costs</source>
        <translation>كل التكاليف</translation>
    </message>
    <message>
        <source>avg %@</source>
        <translation>متوسط %@</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>مليارات</translation>
    </message>
    <message>
        <source>forecast %@</source>
        <translation>التوقع %@</translation>
    </message>
    <message>
        <source>forecast %ld</source>
        <translation>التوقع %ld</translation>
    </message>
    <message>
        <source>forecast vs actual</source>
        <translation>المتوقع مقابل الفعلي</translation>
    </message>
    <message>
        <source>from %@ today</source>
        <translation>من %@ اليوم</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>ملايين</translation>
    </message>
    <message>
        <source>month closed</source>
        <translation>الشهر مغلق</translation>
    </message>
    <message>
        <source>nothing spent</source>
        <translation>لا إنفاق</translation>
    </message>
    <message>
        <source>nothing spent %@–%@</source>
        <translation>لا إنفاق %@–%@</translation>
    </message>
    <message>
        <source>of %@ limit</source>
        <translation>من حد %@</translation>
    </message>
    <message>
        <source>off</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>on chart</source>
        <translation>على المخطط</translation>
    </message>
    <message>
        <source>once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>same</source>
        <translation>مماثل</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>آلاف</translation>
    </message>
    <message>
        <source>under their limit</source>
        <translation>تحت حدّها</translation>
    </message>
    <message>
        <source>vs forecast</source>
        <translation>مقابل التوقع</translation>
    </message>
    <message>
        <source>“What if Acme leaves in April and we hire one designer?”</source>
        <translation>«ماذا لو غادرت Acme في أبريل ووظفنا مصممًا واحدًا؟»</translation>
    </message>
    <message>
        <source>Change costs by %</source>
        <translation>تغيير التكاليف بنسبة ٪</translation>
    </message>
    <message>
        <source>Change income by %</source>
        <translation>تغيير الدخل بنسبة ٪</translation>
    </message>
    <message>
        <source>Lose a recurring item</source>
        <translation>فقدان بند متكرر</translation>
    </message>
    <message>
        <source>New monthly expense</source>
        <translation>مصروف شهري جديد</translation>
    </message>
    <message>
        <source>New monthly income</source>
        <translation>دخل شهري جديد</translation>
    </message>
    <message>
        <source>One-time item</source>
        <translation>بند لمرة واحدة</translation>
    </message>
    <message>
        <source>%@ with this limit</source>
        <translation>%@ بهذا الحد</translation>
    </message>
    <message>
        <source>3-mo avg %@</source>
        <translation>متوسط ٣ أشهر %@</translation>
    </message>
    <message>
        <source>A monthly limit for one expense account.</source>
        <translation>حد شهري لحساب مصروفات واحد.</translation>
    </message>
    <message>
        <source>Add limit</source>
        <translation>إضافة الحد</translation>
    </message>
    <message>
        <source>New limit</source>
        <translation>حد جديد</translation>
    </message>
    <message>
        <source>Save limit</source>
        <translation>حفظ الحد</translation>
    </message>
    <message>
        <source>Spending in other currencies counts at that day’s rate.</source>
        <translation>يُحتسب الإنفاق بعملات أخرى بسعر ذلك اليوم.</translation>
    </message>
    <message>
        <source>near</source>
        <translation>قريب</translation>
    </message>
    <message>
        <source>over</source>
        <translation>فوق</translation>
    </message>
    <message>
        <source>2 wk</source>
        <translation>أسبوعان</translation>
    </message>
    <message>
        <source>A client or retainer ends</source>
        <translation>ينتهي عميل أو عقد شهري</translation>
    </message>
    <message>
        <source>A recurring item stops</source>
        <translation>يتوقف بند متكرر</translation>
    </message>
    <message>
        <source>A single payment in</source>
        <translation>دفعة واردة واحدة</translation>
    </message>
    <message>
        <source>A single payment out</source>
        <translation>دفعة صادرة واحدة</translation>
    </message>
    <message>
        <source>Add a change</source>
        <translation>إضافة تغيير</translation>
    </message>
    <message>
        <source>All costs</source>
        <translation>كل التكاليف</translation>
    </message>
    <message>
        <source>Amount each month</source>
        <translation>المبلغ كل شهر</translation>
    </message>
    <message>
        <source>Applies to recurring costs and the recent average.</source>
        <translation>يُطبَّق على التكاليف المتكررة والمتوسط الأخير.</translation>
    </message>
    <message>
        <source>Applies to recurring income and the recent average.</source>
        <translation>يُطبَّق على الدخل المتكرر والمتوسط الأخير.</translation>
    </message>
    <message>
        <source>Applies to that account’s recurring costs.</source>
        <translation>يُطبَّق على التكاليف المتكررة لذلك الحساب.</translation>
    </message>
    <message>
        <source>Cancel a subscription</source>
        <translation>إلغاء اشتراك</translation>
    </message>
    <message>
        <source>Cash by %@</source>
        <translation>النقد بحلول %@</translation>
    </message>
    <message>
        <source>Change by %</source>
        <translation>تغيير بنسبة ٪</translation>
    </message>
    <message>
        <source>Costs %@ from %@</source>
        <translation>التكاليف %@ من %@</translation>
    </message>
    <message>
        <source>Edit change</source>
        <translation>تعديل التغيير</translation>
    </message>
    <message>
        <source>Grow or shrink all income</source>
        <translation>زيادة كل الدخل أو خفضه</translation>
    </message>
    <message>
        <source>Income %@ from %@</source>
        <translation>الدخل %@ من %@</translation>
    </message>
    <message>
        <source>Monthly amount</source>
        <translation>مبلغ شهري</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>الاسم (اختياري)</translation>
    </message>
    <message>
        <source>New cost each month</source>
        <translation>تكلفة جديدة كل شهر</translation>
    </message>
    <message>
        <source>New cost from %@</source>
        <translation>تكلفة جديدة من %@</translation>
    </message>
    <message>
        <source>New income each month</source>
        <translation>دخل جديد كل شهر</translation>
    </message>
    <message>
        <source>New income from %@</source>
        <translation>دخل جديد من %@</translation>
    </message>
    <message>
        <source>No %@ rate yet. Add one in Settings.</source>
        <translation>لا يوجد سعر %@ بعد. أضف واحدًا في الإعدادات.</translation>
    </message>
    <message>
        <source>No recurring costs yet.</source>
        <translation>لا تكاليف متكررة بعد.</translation>
    </message>
    <message>
        <source>No recurring income yet.</source>
        <translation>لا دخل متكرر بعد.</translation>
    </message>
    <message>
        <source>Not on one account</source>
        <translation>ليس على حساب واحد</translation>
    </message>
    <message>
        <source>Occurrences from this month on are removed.</source>
        <translation>تُزال المرات ابتداءً من هذا الشهر.</translation>
    </message>
    <message>
        <source>One-time</source>
        <translation>لمرة واحدة</translation>
    </message>
    <message>
        <source>One-time cost in %@</source>
        <translation>تكلفة لمرة واحدة في %@</translation>
    </message>
    <message>
        <source>One-time income in %@</source>
        <translation>دخل لمرة واحدة في %@</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>مستمر</translation>
    </message>
    <message>
        <source>Part of “%@”. Your books don’t change.</source>
        <translation>جزء من «%@». دفاترك لا تتغير.</translation>
    </message>
    <message>
        <source>Raise or cut costs</source>
        <translation>رفع التكاليف أو خفضها</translation>
    </message>
    <message>
        <source>Stop a recurring item</source>
        <translation>إيقاف بند متكرر</translation>
    </message>
    <message>
        <source>Stops from</source>
        <translation>يتوقف من</translation>
    </message>
    <message>
        <source>The scenario’s forecast changes. You can undo this from Activity.</source>
        <translation>يتغير توقع السيناريو. يمكنك التراجع عن ذلك من النشاط.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>حتى</translation>
    </message>
    <message>
        <source>Which costs</source>
        <translation>أي التكاليف</translation>
    </message>
    <message>
        <source>Which item stops</source>
        <translation>أي بند يتوقف</translation>
    </message>
    <message>
        <source>qtr</source>
        <translation>ربع</translation>
    </message>
    <message>
        <source>wk</source>
        <translation>أسبوع</translation>
    </message>
    <message>
        <source>yr</source>
        <translation>سنة</translation>
    </message>
    <message>
        <source>≈ %@ at today’s rate</source>
        <translation>≈ %@ بسعر اليوم</translation>
    </message>
    <message>
        <source>Show every budget</source>
        <translation>إظهار كل الميزانيات</translation>
    </message>
    <message>
        <source>Show only these</source>
        <translation>إظهار هذه فقط</translation>
    </message>
    <message>
        <source>%@ isn’t closed yet.</source>
        <translation>لم يُقفل %@ بعد.</translation>
    </message>
    <message>
        <source>%@ · from Business profile</source>
        <translation>%@ · من ملف النشاط التجاري</translation>
    </message>
    <message>
        <source>AI analysis</source>
        <translation>تحليل بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>AI commentary</source>
        <translation>تعليق الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are left out.</source>
        <translation>حُذفت الحسابات التي لا حركة لها في الفترة.</translation>
    </message>
    <message>
        <source>Adds the Change and % columns</source>
        <translation>يضيف عمودي التغيّر و%</translation>
    </message>
    <message>
        <source>Adds the Change column</source>
        <translation>يضيف عمود التغيّر</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>٦ أحرف على الأقل</translation>
    </message>
    <message>
        <source>Books are closed through %@; figures after that date can still change.</source>
        <translation>الدفاتر مُقفلة حتى %@؛ وقد تتغير الأرقام بعد هذا التاريخ.</translation>
    </message>
    <message>
        <source>Branded, ready to share</source>
        <translation>بعلامتك التجارية، جاهز للمشاركة</translation>
    </message>
    <message numerus="yes">
        <source>CSV · %ld rows</source>
        <translation>
            <numerusform>‏CSV · %ld صف</numerusform>
            <numerusform>‏CSV · صف واحد</numerusform>
            <numerusform>‏CSV · صفان</numerusform>
            <numerusform>‏CSV · %ld صفوف</numerusform>
            <numerusform>‏CSV · %ld صفًا</numerusform>
            <numerusform>‏CSV · %ld صف</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV · every account shown</source>
        <translation>‏CSV · كل حساب معروض</translation>
    </message>
    <message>
        <source>Comma-separated text</source>
        <translation>نص مفصول بفواصل</translation>
    </message>
    <message>
        <source>Comparison with %@</source>
        <translation>مقارنة مع %@</translation>
    </message>
    <message>
        <source>Every line, as on screen</source>
        <translation>كل سطر كما يظهر على الشاشة</translation>
    </message>
    <message>
        <source>Every taxed line</source>
        <translation>كل سطر خاضع للضريبة</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>تصدير %@</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>تصدير CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>تصدير PDF…</translation>
    </message>
    <message>
        <source>Fiscal years %@ – %@</source>
        <translation>السنوات المالية %@ – %@</translation>
    </message>
    <message>
        <source>For spreadsheets and your accountant</source>
        <translation>لجداول البيانات ولمحاسبك</translation>
    </message>
    <message>
        <source>For the %@ months ended %@</source>
        <translation>عن %@ أشهر المنتهية في %@</translation>
    </message>
    <message>
        <source>For the month ended %@</source>
        <translation>عن الشهر المنتهي في %@</translation>
    </message>
    <message>
        <source>For the period from %@ to %@</source>
        <translation>عن الفترة من %@ إلى %@</translation>
    </message>
    <message>
        <source>For the quarter ended %@</source>
        <translation>عن الربع المنتهي في %@</translation>
    </message>
    <message>
        <source>For the year ended %@</source>
        <translation>عن السنة المنتهية في %@</translation>
    </message>
    <message>
        <source>Landscape [paper]</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Logo and company details</source>
        <translation>الشعار وبيانات الشركة</translation>
    </message>
    <message>
        <source>Matches the figures</source>
        <translation>يطابق الأرقام</translation>
    </message>
    <message>
        <source>Not audited.</source>
        <translation>غير مدقق.</translation>
    </message>
    <message>
        <source>One PDF with a cover, the statements and their checks, for your accountant, investors or bank.</source>
        <translation>ملف PDF واحد فيه غلاف والقوائم وفحوصها، لمحاسبك أو مستثمريك أو مصرفك.</translation>
    </message>
    <message>
        <source>Open · figures can change</source>
        <translation>مفتوح · قد تتغير الأرقام</translation>
    </message>
    <message>
        <source>Page %@ of %@</source>
        <translation>الصفحة %@ من %@</translation>
    </message>
    <message>
        <source>Portrait [paper]</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Prepared from %@’s books in Kelvo.</source>
        <translation>أُعدّ من دفاتر %@ في Kelvo.</translation>
    </message>
    <message>
        <source>Quotes %@</source>
        <translation>يذكر %@</translation>
    </message>
    <message>
        <source>The PDF is marked “Open · figures can change”.</source>
        <translation>يُوسم ملف PDF بعبارة «مفتوح · قد تتغير الأرقام».</translation>
    </message>
    <message>
        <source>The return on your letterhead</source>
        <translation>الإقرار على ترويسة نشاطك</translation>
    </message>
    <message>
        <source>The same figures and cards you see on the page, for %@.</source>
        <translation>الأرقام والبطاقات نفسها التي تراها في الصفحة، لـ %@.</translation>
    </message>
    <message>
        <source>These lines can still change.</source>
        <translation>قد تتغير هذه السطور.</translation>
    </message>
    <message>
        <source>This export isn’t available in this version yet.</source>
        <translation>هذا التصدير غير متاح في هذا الإصدار بعد.</translation>
    </message>
    <message>
        <source>Written with AI on %@</source>
        <translation>كُتب بالذكاء الاصطناعي في %@</translation>
    </message>
    <message>
        <source>Written with AI on %@ · reviewed by %@</source>
        <translation>كُتب بالذكاء الاصطناعي في %@ · راجعه %@</translation>
    </message>
    <message>
        <source>Your letterhead, landscape</source>
        <translation>ترويستك، أفقي</translation>
    </message>
    <message>
        <source>Your letterhead, portrait</source>
        <translation>ترويستك، عمودي</translation>
    </message>
    <message>
        <source>generated %@ with Kelvo</source>
        <translation>أُنشئ في %@ باستخدام Kelvo</translation>
    </message>
    <message>
        <source>hidden in the panel</source>
        <translation>مخفي في اللوحة</translation>
    </message>
    <message>
        <source>tax return</source>
        <translation>إقرار ضريبي</translation>
    </message>
    <message>
        <source>— %@ is before these books start (%@).</source>
        <translation>— %@ قبل بداية هذه الدفاتر (%@).</translation>
    </message>
    <message>
        <source>%@ against %@</source>
        <translation>%@ مقابل %@</translation>
    </message>
    <message>
        <source>%@ at a glance</source>
        <translation>%@ في لمحة</translation>
    </message>
    <message>
        <source>%@ figures may still change.</source>
        <translation>قد تتغير أرقام %@.</translation>
    </message>
    <message>
        <source>%@ of %@ passed</source>
        <translation>نجح %@ من %@</translation>
    </message>
    <message>
        <source>%@ of 3 statements have one · the others go without</source>
        <translation>لدى %@ من ٣ قوائم تعليق · والبقية بدونه</translation>
    </message>
    <message>
        <source>%@ of income</source>
        <translation>%@ من الإيرادات</translation>
    </message>
    <message>
        <source>Analytics summary</source>
        <translation>ملخص التحليلات</translation>
    </message>
    <message>
        <source>Books are closed through %@, so every figure in this pack is final.</source>
        <translation>الدفاتر مُقفلة حتى %@، لذا كل الأرقام في هذه الحزمة نهائية.</translation>
    </message>
    <message>
        <source>Books are closed through %@; %@ figures may still change.</source>
        <translation>الدفاتر مُقفلة حتى %@؛ وقد تتغير أرقام %@.</translation>
    </message>
    <message>
        <source>Cash forecast</source>
        <translation>توقع النقد</translation>
    </message>
    <message>
        <source>Checks [pack]</source>
        <translation>الفحوص</translation>
    </message>
    <message>
        <source>Compare with the month before</source>
        <translation>المقارنة مع الشهر السابق</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Cover with key figures</source>
        <translation>غلاف بالأرقام الرئيسية</translation>
    </message>
    <message>
        <source>Every page is marked “Open · figures can change”.</source>
        <translation>تُوسم كل صفحة بعبارة «مفتوح · قد تتغير الأرقام».</translation>
    </message>
    <message>
        <source>Export pack…</source>
        <translation>تصدير الحزمة…</translation>
    </message>
    <message>
        <source>Extras [pack]</source>
        <translation>إضافات</translation>
    </message>
    <message>
        <source>Statements [pack]</source>
        <translation>القوائم المالية</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>تضمين</translation>
    </message>
    <message>
        <source>Income, expenses, net income and the checks</source>
        <translation>الإيرادات والمصروفات وصافي الدخل والفحوص</translation>
    </message>
    <message>
        <source>None yet: analyse the month’s reports first</source>
        <translation>لا شيء بعد: حلّل تقارير الشهر أولًا</translation>
    </message>
    <message>
        <source>One page, the cards from Analytics</source>
        <translation>صفحة واحدة، بطاقات التحليلات</translation>
    </message>
    <message>
        <source>One page, the next 12 months from Planner</source>
        <translation>صفحة واحدة، الأشهر الـ ١٢ القادمة من المخطِّط</translation>
    </message>
    <message>
        <source>The pack’s statements show %@ beside %@, with Change</source>
        <translation>تعرض قوائم الحزمة %@ بجانب %@ مع التغيّر</translation>
    </message>
    <message>
        <source>This report</source>
        <translation>هذا التقرير</translation>
    </message>
    <message>
        <source>a loss</source>
        <translation>خسارة</translation>
    </message>
    <message>
        <source>prepared %@</source>
        <translation>أُعدّ في %@</translation>
    </message>
    <message>
        <source>PDF + CSV · 2 files</source>
        <translation>‏PDF + CSV · ملفان</translation>
    </message>
    <message>
        <source>Same name, one file each, as Taxes saves today</source>
        <translation>الاسم نفسه، ملف لكلٍّ منهما، كما تحفظ صفحة الضرائب اليوم</translation>
    </message>
    <message>
        <source>Tax lines as a CSV next to the PDF</source>
        <translation>سطور الضريبة بصيغة CSV بجانب ملف PDF</translation>
    </message>
    <message>
        <source>%@ forecast vs actual</source>
        <translation>%@ المتوقع مقابل الفعلي</translation>
    </message>
    <message>
        <source>%@ in 6 months</source>
        <translation>%@ خلال ٦ أشهر</translation>
    </message>
    <message>
        <source>A forecast from the books as they are today, not a promise. Not audited.</source>
        <translation>توقع مبني على الدفاتر كما هي اليوم، وليس وعدًا. غير مدقق.</translation>
    </message>
    <message>
        <source>Changes in this scenario</source>
        <translation>التغييرات في هذا السيناريو</translation>
    </message>
    <message>
        <source>Everything else at the recent 3-month average.</source>
        <translation>كل ما عدا ذلك بمتوسط آخر ٣ أشهر.</translation>
    </message>
    <message>
        <source>How it’s built</source>
        <translation>كيف يُبنى</translation>
    </message>
    <message>
        <source>Net cash flow · next 6 mo</source>
        <translation>صافي التدفق النقدي · الأشهر الـ ٦ القادمة</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates; overdue ones in the first month.</source>
        <translation>الفواتير المفتوحة وفواتير الموردين في تواريخ استحقاقها؛ والمتأخرة في الشهر الأول.</translation>
    </message>
    <message>
        <source>Other currencies at the latest rate you entered.</source>
        <translation>العملات الأخرى بآخر سعر أدخلته.</translation>
    </message>
    <message>
        <source>Recurring items on their dates.</source>
        <translation>البنود المتكررة في تواريخها.</translation>
    </message>
    <message>
        <source>Scenario · %@</source>
        <translation>سيناريو · %@</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>ستة أشهر</translation>
    </message>
    <message>
        <source>avg %@ / mo</source>
        <translation>المتوسط %@ / شهر</translation>
    </message>
    <message>
        <source>built from recurring items, due dates and recent averages</source>
        <translation>مبني على البنود المتكررة وتواريخ الاستحقاق والمتوسطات الأخيرة</translation>
    </message>
    <message>
        <source>Next six months</source>
        <translation>الأشهر الستة القادمة</translation>
    </message>
    <message>
        <source>%@ is still open · figures may change</source>
        <translation>%@ لا يزال مفتوحًا · قد تتغير الأرقام</translation>
    </message>
    <message>
        <source>Net income change</source>
        <translation>تغيّر صافي الدخل</translation>
    </message>
    <message>
        <source>Operating cost · %@</source>
        <translation>المصروفات التشغيلية · %@</translation>
    </message>
    <message>
        <source>Recurring share</source>
        <translation>حصة المتكرر</translation>
    </message>
    <message>
        <source>What moved · %@ vs %@</source>
        <translation>ما الذي تغيّر · %@ مقابل %@</translation>
    </message>
    <message>
        <source>%@, as on the page</source>
        <translation>%@، كما في الصفحة</translation>
    </message>
    <message>
        <source>%ld of %ld cards</source>
        <translation>%ld من %ld بطاقات</translation>
    </message>
    <message>
        <source>CSV · one row per month</source>
        <translation>‏CSV · صف لكل شهر</translation>
    </message>
    <message>
        <source>Ending cash for the next 12 months, and how it’s built.</source>
        <translation>النقد الختامي للأشهر الـ ١٢ القادمة، وكيف يُبنى.</translation>
    </message>
    <message>
        <source>Month by month, for spreadsheets</source>
        <translation>شهرًا بشهر، لجداول البيانات</translation>
    </message>
    <message>
        <source>Trend figures</source>
        <translation>أرقام الاتجاه</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>سنة واحدة</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>٣٠ يومًا</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>٩٠ يومًا</translation>
    </message>
    <message>
        <source>Add payment details</source>
        <translation>إضافة بيانات الدفع</translation>
    </message>
    <message>
        <source>Agents can read and work in any workspace in your list by name, not only the open one.</source>
        <translation>يمكن للوكلاء القراءة والعمل في أي مساحة عمل في قائمتك باسمها، لا المفتوحة فقط.</translation>
    </message>
    <message>
        <source>All in my list</source>
        <translation>كل ما في قائمتي</translation>
    </message>
    <message>
        <source>All · %ld</source>
        <translation>الكل · %ld</translation>
    </message>
    <message>
        <source>Any currency</source>
        <translation>أي عملة</translation>
    </message>
    <message>
        <source>App icon · square</source>
        <translation>أيقونة التطبيق · مربعة</translation>
    </message>
    <message>
        <source>As the bank has it</source>
        <translation>كما هو لدى البنك</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>اسم العلامة التجارية</translation>
    </message>
    <message>
        <source>Change in Numbering</source>
        <translation>التغيير في الترقيم</translation>
    </message>
    <message>
        <source>Changes save as you type, and can be undone with Ctrl+Z or in Activity.</source>
        <translation>تُحفظ التغييرات أثناء الكتابة، ويمكن التراجع عنها بـ Ctrl+Z أو في النشاط.</translation>
    </message>
    <message>
        <source>Chat history</source>
        <translation>سجل الدردشة</translation>
    </message>
    <message>
        <source>Chats in Kelvo, whichever model you used.</source>
        <translation>الدردشات في Kelvo، أيًا كان النموذج الذي استخدمته.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clear chat history?</source>
        <translation>مسح سجل الدردشة؟</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>مسح السجل…</translation>
    </message>
    <message>
        <source>Contact details</source>
        <translation>بيانات الاتصال</translation>
    </message>
    <message>
        <source>Create workspaces</source>
        <translation>إنشاء مساحات عمل</translation>
    </message>
    <message>
        <source>Customers can have their own.</source>
        <translation>يمكن أن يكون للعملاء لغتهم الخاصة.</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>منطقة الخطر</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>التصميم</translation>
    </message>
    <message>
        <source>Design, colour, logo, layout and titles are in Invoice design, with a live preview.</source>
        <translation>التصميم واللون والشعار والتخطيط والعناوين موجودة في تصميم الفاتورة، مع معاينة مباشرة.</translation>
    </message>
    <message>
        <source>Each workspace keeps its own permissions below. An answer always says which books it used.</source>
        <translation>تحتفظ كل مساحة عمل بأذوناتها أدناه. تذكر كل إجابة دائمًا الدفاتر التي استخدمتها.</translation>
    </message>
    <message>
        <source>Essential · %ld</source>
        <translation>الأساسية · %ld</translation>
    </message>
    <message>
        <source>Every chat about these books is deleted from this computer. Your books don’t change.</source>
        <translation>تُحذف كل دردشة عن هذه الدفاتر من هذا الكمبيوتر. لا تتغير دفاترك.</translation>
    </message>
    <message>
        <source>For these books: %@</source>
        <translation>لهذه الدفاتر: %@</translation>
    </message>
    <message>
        <source>Forget these books in the workspace switcher. The file stays where it is; open it again any time.</source>
        <translation>انسَ هذه الدفاتر في مبدّل مساحات العمل. يبقى الملف في مكانه؛ افتحه مجددًا في أي وقت.</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>الهوية</translation>
    </message>
    <message>
        <source>Invoice numbers: %@ next</source>
        <translation>أرقام الفواتير: التالي %@</translation>
    </message>
    <message>
        <source>Keep chat history</source>
        <translation>الاحتفاظ بسجل الدردشة</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>البيانات القانونية</translation>
    </message>
    <message>
        <source>Lets an agent set up new books, e.g. for a side project. It can never delete one.</source>
        <translation>يتيح للوكيل إعداد دفاتر جديدة، مثلًا لمشروع جانبي. لا يمكنه حذف أي منها أبدًا.</translation>
    </message>
    <message>
        <source>Logo &amp; app icon</source>
        <translation>الشعار وأيقونة التطبيق</translation>
    </message>
    <message>
        <source>Logo · any shape</source>
        <translation>الشعار · أي شكل</translation>
    </message>
    <message>
        <source>Nothing else prints yet.</source>
        <translation>لا يُطبع شيء آخر بعد.</translation>
    </message>
    <message>
        <source>Off keeps them in your books but leaves them off invoices and statements from your main brand. Most countries expect them on invoices that charge tax.</source>
        <translation>عند الإيقاف تبقى في دفاترك لكنها لا تظهر على فواتير وكشوف علامتك الرئيسية. تتوقعها معظم الدول على الفواتير التي تفرض ضريبة.</translation>
    </message>
    <message>
        <source>Only the open one</source>
        <translation>المفتوحة فقط</translation>
    </message>
    <message>
        <source>Open Invoice design</source>
        <translation>فتح تصميم الفاتورة</translation>
    </message>
    <message>
        <source>Optional. Printed beside the tax ID when your country requires it.</source>
        <translation>اختياري. يُطبع بجانب الرقم الضريبي عندما تتطلبه دولتك.</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>بيانات الدفع</translation>
    </message>
    <message>
        <source>Printed line by line, as you type it.</source>
        <translation>يُطبع سطرًا بسطر كما تكتبه.</translation>
    </message>
    <message>
        <source>Printed on every invoice from your main brand, beside the customer or in the footer. Leave out what you don’t want to show.</source>
        <translation>تُطبع على كل فاتورة من علامتك الرئيسية، بجانب العميل أو في التذييل. اترك ما لا تريد إظهاره.</translation>
    </message>
    <message>
        <source>Printed on invoices as</source>
        <translation>يُطبع على الفواتير هكذا</translation>
    </message>
    <message>
        <source>Printed on unpaid invoices in that currency, and left off once they’re paid.</source>
        <translation>تُطبع على الفواتير غير المدفوعة بتلك العملة، وتُحذف بعد دفعها.</translation>
    </message>
    <message>
        <source>Prints as</source>
        <translation>يُطبع هكذا</translation>
    </message>
    <message>
        <source>Puts the .kelvo file (and, if you choose, its backups) in the Trash. You can put it back from the file manager until you empty the Trash.</source>
        <translation>يضع ملف ‎.kelvo (ونسخه الاحتياطية إن اخترت) في سلة المهملات. يمكنك إعادته من مدير الملفات حتى تفرغ السلة.</translation>
    </message>
    <message>
        <source>Reach other workspaces</source>
        <translation>الوصول إلى مساحات عمل أخرى</translation>
    </message>
    <message>
        <source>Show the tax ID and registration number on invoices</source>
        <translation>إظهار الرقم الضريبي ورقم التسجيل على الفواتير</translation>
    </message>
    <message>
        <source>Some AI apps work better with fewer tools. Essential keeps the everyday ones; the rest still work when asked for by name.</source>
        <translation>تعمل بعض تطبيقات الذكاء الاصطناعي بشكل أفضل مع أدوات أقل. يُبقي خيار الأساسية الأدوات اليومية؛ وتظل البقية تعمل عند طلبها بالاسم.</translation>
    </message>
    <message>
        <source>Stored on this computer with each set of books, not in the books file.</source>
        <translation>يُخزَّن على هذا الكمبيوتر مع كل مجموعة دفاتر، لا في ملف الدفاتر.</translation>
    </message>
    <message>
        <source>Street, city, postcode, country</source>
        <translation>الشارع، المدينة، الرمز البريدي، الدولة</translation>
    </message>
    <message>
        <source>The company behind every brand. Each brand chooses whether its invoices show these numbers.</source>
        <translation>الشركة التي تقف وراء كل علامة تجارية. تختار كل علامة ما إذا كانت فواتيرها تُظهر هذه الأرقام.</translation>
    </message>
    <message>
        <source>Tools agents see</source>
        <translation>الأدوات التي يراها الوكلاء</translation>
    </message>
    <message>
        <source>Until I clear it</source>
        <translation>حتى أمسحه</translation>
    </message>
    <message>
        <source>Used on invoices in %@</source>
        <translation>يُستخدم على الفواتير بعملة %@</translation>
    </message>
    <message>
        <source>Used when a currency has no block of its own</source>
        <translation>يُستخدم عندما لا يكون للعملة قسم خاص بها</translation>
    </message>
    <message>
        <source>Who these books belong to, and your main brand: shown in the sidebar and on invoices, statements and reports.</source>
        <translation>لمن تعود هذه الدفاتر، وعلامتك الرئيسية: تظهر في الشريط الجانبي وعلى الفواتير والكشوف والتقارير.</translation>
    </message>
    <message>
        <source>Your logo prints on invoices, statements and reports as it is, any shape. The app icon is the small square in the sidebar and switcher.</source>
        <translation>يُطبع شعارك على الفواتير والكشوف والتقارير كما هو، بأي شكل. أيقونة التطبيق هي المربع الصغير في الشريط الجانبي والمبدّل.</translation>
    </message>
    <message>
        <source>e.g. +62 21 555 0123</source>
        <translation>مثلًا: ‎+966 11 123 4567</translation>
    </message>
    <message>
        <source>e.g. 123 456 7890</source>
        <translation>مثلًا: SA03 8000 0000 6080 1016 7519</translation>
    </message>
    <message>
        <source>e.g. BCA, Mercury, DBS</source>
        <translation>مثلًا: مصرف الراجحي، البنك الأهلي</translation>
    </message>
    <message>
        <source>e.g. NIB, company number</source>
        <translation>مثلًا: رقم السجل التجاري</translation>
    </message>
    <message>
        <source>e.g. NPWP, VAT or EIN</source>
        <translation>مثلًا: الرقم الضريبي لضريبة القيمة المضافة</translation>
    </message>
    <message>
        <source>e.g. Put the invoice number in the transfer note</source>
        <translation>مثلًا: ضع رقم الفاتورة في ملاحظة التحويل</translation>
    </message>
    <message>
        <source>e.g. Harbour Design</source>
        <translation>مثلًا: استوديو النخلة</translation>
    </message>
    <message>
        <source>e.g. Harbour Design Ltd.</source>
        <translation>مثلًا: شركة استوديو النخلة ذ.م.م</translation>
    </message>
    <message>
        <source>e.g. billing@example.com</source>
        <translation>مثلًا: billing@example.com</translation>
    </message>
    <message>
        <source>e.g. example.com</source>
        <translation>مثلًا: example.com</translation>
    </message>
    <message>
        <source>%@ a year</source>
        <translation>%@ سنويًا</translation>
    </message>
    <message>
        <source>%@ for %@</source>
        <translation>%@ مقابل %@</translation>
    </message>
    <message>
        <source>%@ interest so far</source>
        <translation>فوائد حتى الآن %@</translation>
    </message>
    <message>
        <source>%@ on %@ cost</source>
        <translation>%@ على تكلفة %@</translation>
    </message>
    <message>
        <source>%@ per %@</source>
        <translation>%@ لكل %@</translation>
    </message>
    <message>
        <source>%@ rate · Settings › Currencies</source>
        <translation>سعر %@ · الإعدادات ← العملات</translation>
    </message>
    <message>
        <source>%@ reinvested · %@</source>
        <translation>%@ أعيد استثماره · %@</translation>
    </message>
    <message>
        <source>%@-for-1 split</source>
        <translation>تجزئة %@ مقابل ١</translation>
    </message>
    <message numerus="yes">
        <source>%ld days old</source>
        <translation>
            <numerusform>منذ %ld يوم</numerusform>
            <numerusform>منذ يوم واحد</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %ld أيام</numerusform>
            <numerusform>منذ %ld يومًا</numerusform>
            <numerusform>منذ %ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings are sold out, so the list hides them.</source>
        <translation>
            <numerusform>%ld حيازة بيعت بالكامل، لذلك تخفيها القائمة.</numerusform>
            <numerusform>حيازة واحدة بيعت بالكامل، لذلك تخفيها القائمة.</numerusform>
            <numerusform>حيازتان بيعتا بالكامل، لذلك تخفيهما القائمة.</numerusform>
            <numerusform>%ld حيازات بيعت بالكامل، لذلك تخفيها القائمة.</numerusform>
            <numerusform>%ld حيازةً بيعت بالكامل، لذلك تخفيها القائمة.</numerusform>
            <numerusform>%ld حيازة بيعت بالكامل، لذلك تخفيها القائمة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings have no trades yet, so the list hides them.</source>
        <translation>
            <numerusform>%ld حيازة بلا صفقات بعد، لذلك تخفيها القائمة.</numerusform>
            <numerusform>حيازة واحدة بلا صفقات بعد، لذلك تخفيها القائمة.</numerusform>
            <numerusform>حيازتان بلا صفقات بعد، لذلك تخفيهما القائمة.</numerusform>
            <numerusform>%ld حيازات بلا صفقات بعد، لذلك تخفيها القائمة.</numerusform>
            <numerusform>%ld حيازةً بلا صفقات بعد، لذلك تخفيها القائمة.</numerusform>
            <numerusform>%ld حيازة بلا صفقات بعد، لذلك تخفيها القائمة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld months</source>
        <translation>%ld من %ld شهرًا</translation>
    </message>
    <message>
        <source>%ld sold out and %ld with no trades yet, so the list hides them.</source>
        <translation>%ld بيعت بالكامل و%ld بلا صفقات بعد، لذلك تخفيها القائمة.</translation>
    </message>
    <message>
        <source>1-for-%@ reverse split</source>
        <translation>دمج ١ مقابل %@</translation>
    </message>
    <message>
        <source>Add a valuation…</source>
        <translation>إضافة تقييم…</translation>
    </message>
    <message>
        <source>Add something you own (shares, a fund, a bond, a deposit, gold, crypto or property), then record the buy or the amount you already hold. Or import a file from your broker.</source>
        <translation>أضف شيئًا تملكه (أسهم أو صندوق أو سند أو وديعة أو ذهب أو عملات مشفرة أو عقار)، ثم سجّل الشراء أو الكمية التي تملكها. أو استورد ملفًا من وسيطك.</translation>
    </message>
    <message>
        <source>All %ld in Transactions</source>
        <translation>كل الـ %ld في المعاملات</translation>
    </message>
    <message>
        <source>Already held at the start: %@</source>
        <translation>مملوك منذ البداية: %@</translation>
    </message>
    <message>
        <source>Already held at the start…</source>
        <translation>مملوك منذ البداية…</translation>
    </message>
    <message>
        <source>Already held…</source>
        <translation>مملوك مسبقًا…</translation>
    </message>
    <message>
        <source>At cost</source>
        <translation>بالتكلفة</translation>
    </message>
    <message>
        <source>Average of what you paid</source>
        <translation>متوسط ما دفعته</translation>
    </message>
    <message>
        <source>Bonds &amp; notes</source>
        <translation>السندات والأذونات</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>تم الشراء</translation>
    </message>
    <message>
        <source>Bought %@ at %@</source>
        <translation>شراء %@ بسعر %@</translation>
    </message>
    <message>
        <source>Cost method</source>
        <translation>طريقة التكلفة</translation>
    </message>
    <message>
        <source>Cost · no price to update</source>
        <translation>التكلفة · لا سعر للتحديث</translation>
    </message>
    <message>
        <source>Couldn’t delete the trade</source>
        <translation>تعذّر حذف الصفقة</translation>
    </message>
    <message>
        <source>Couldn’t remove the name</source>
        <translation>تعذّرت إزالة الاسم</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>القسيمة</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>العملات المشفرة</translation>
    </message>
    <message>
        <source>Delete this trade?</source>
        <translation>حذف هذه الصفقة؟</translation>
    </message>
    <message>
        <source>Delete trade</source>
        <translation>حذف الصفقة</translation>
    </message>
    <message>
        <source>Deposit placed</source>
        <translation>تم إيداع الوديعة</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>توزيعات أرباح</translation>
    </message>
    <message>
        <source>Dividends, coupons, interest, staking</source>
        <translation>توزيعات وقسائم وفوائد وتخزين</translation>
    </message>
    <message>
        <source>Edit holding</source>
        <translation>تعديل الحيازة</translation>
    </message>
    <message>
        <source>Edit holding…</source>
        <translation>تعديل الحيازة…</translation>
    </message>
    <message>
        <source>Edit trade</source>
        <translation>تعديل الصفقة</translation>
    </message>
    <message>
        <source>Everything is sold</source>
        <translation>تم بيع كل شيء</translation>
    </message>
    <message>
        <source>Face value</source>
        <translation>القيمة الاسمية</translation>
    </message>
    <message>
        <source>From what you sold</source>
        <translation>مما بعته</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>الصناديق</translation>
    </message>
    <message>
        <source>Gold &amp; metals</source>
        <translation>الذهب والمعادن</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>التجميع حسب</translation>
    </message>
    <message>
        <source>Import trades…</source>
        <translation>استيراد الصفقات…</translation>
    </message>
    <message>
        <source>In Transactions</source>
        <translation>في المعاملات</translation>
    </message>
    <message>
        <source>Income · %@</source>
        <translation>الدخل · %@</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>الفائدة</translation>
    </message>
    <message>
        <source>Investment settings…</source>
        <translation>إعدادات الاستثمار…</translation>
    </message>
    <message>
        <source>Its %ld holdings stay, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>تبقى حيازاته الـ %ld دون أي قيمة في %@. لا يتغير شيء في الدفاتر، ويمكنك التراجع عنه في النشاط.</translation>
    </message>
    <message>
        <source>Its entry goes too, and later sales of this holding are posted again with the new cost. You can undo this in Activity.</source>
        <translation>يُحذف قيدها أيضًا، وتُرحَّل مبيعات هذه الحيازة اللاحقة من جديد بالتكلفة الجديدة. يمكنك التراجع عن ذلك في النشاط.</translation>
    </message>
    <message>
        <source>Its holding stays, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>تبقى حيازته دون أي قيمة في %@. لا يتغير شيء في الدفاتر، ويمكنك التراجع عنه في النشاط.</translation>
    </message>
    <message>
        <source>Last price</source>
        <translation>آخر سعر</translation>
    </message>
    <message numerus="yes">
        <source>List · %ld holdings</source>
        <translation>
            <numerusform>القائمة · %ld حيازة</numerusform>
            <numerusform>القائمة · حيازة واحدة</numerusform>
            <numerusform>القائمة · حيازتان</numerusform>
            <numerusform>القائمة · %ld حيازات</numerusform>
            <numerusform>القائمة · %ld حيازةً</numerusform>
            <numerusform>القائمة · %ld حيازة</numerusform>
        </translation>
    </message>
    <message>
        <source>List · 1 holding</source>
        <translation>القائمة · حيازة واحدة</translation>
    </message>
    <message>
        <source>Market value</source>
        <translation>القيمة السوقية</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end</source>
        <translation>القيمة السوقية · يُعاد تقييمها نهاية كل شهر</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end, price and rate</source>
        <translation>القيمة السوقية · يُعاد تقييمها نهاية كل شهر بالسعر وسعر الصرف</translation>
    </message>
    <message>
        <source>Matures</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <source>Matures %@</source>
        <translation>يستحق في %@</translation>
    </message>
    <message>
        <source>New holding here…</source>
        <translation>حيازة جديدة هنا…</translation>
    </message>
    <message>
        <source>New holding…</source>
        <translation>حيازة جديدة…</translation>
    </message>
    <message>
        <source>Next coupon</source>
        <translation>القسيمة التالية</translation>
    </message>
    <message>
        <source>No investments yet</source>
        <translation>لا توجد استثمارات بعد</translation>
    </message>
    <message>
        <source>No trades yet</source>
        <translation>لا صفقات بعد</translation>
    </message>
    <message>
        <source>No trades yet, so it isn’t in any total</source>
        <translation>لا صفقات بعد، لذلك لا يدخل في أي إجمالي</translation>
    </message>
    <message>
        <source>Only %@</source>
        <translation>%@ فقط</translation>
    </message>
    <message>
        <source>Open entry %@</source>
        <translation>فتح القيد %@</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>إيرادات أخرى</translation>
    </message>
    <message numerus="yes">
        <source>Price %ld days old</source>
        <translation>
            <numerusform>السعر منذ %ld يوم</numerusform>
            <numerusform>السعر منذ يوم واحد</numerusform>
            <numerusform>السعر منذ يومين</numerusform>
            <numerusform>السعر منذ %ld أيام</numerusform>
            <numerusform>السعر منذ %ld يومًا</numerusform>
            <numerusform>السعر منذ %ld يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>أصل المبلغ</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>العقارات</translation>
    </message>
    <message>
        <source>Realized gain</source>
        <translation>ربح محقق</translation>
    </message>
    <message>
        <source>Realized loss</source>
        <translation>خسارة محققة</translation>
    </message>
    <message>
        <source>Record a split…</source>
        <translation>تسجيل تجزئة…</translation>
    </message>
    <message>
        <source>Record buy</source>
        <translation>تسجيل شراء</translation>
    </message>
    <message>
        <source>Record the buy, or the amount you already held when you started the books.</source>
        <translation>سجّل الشراء، أو الكمية التي كنت تملكها عند بدء الدفاتر.</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>إزالة الاسم</translation>
    </message>
    <message>
        <source>Remove name…</source>
        <translation>إزالة الاسم…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>إعادة التسمية…</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>الإيجار</translation>
    </message>
    <message>
        <source>Show every holding</source>
        <translation>عرض كل الحيازات</translation>
    </message>
    <message>
        <source>Show sold</source>
        <translation>عرض المُباعة</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>مُباع</translation>
    </message>
    <message>
        <source>Sold out on %@. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>بيع بالكامل في %@. يبقى هنا لسجله ما دام «عرض المُباعة» مفعّلًا؛ والأرشفة تخفيه نهائيًا.</translation>
    </message>
    <message>
        <source>Sold out. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>بيع بالكامل. يبقى هنا لسجله ما دام «عرض المُباعة» مفعّلًا؛ والأرشفة تخفيه نهائيًا.</translation>
    </message>
    <message>
        <source>Sold-out holdings and holdings with no trades yet</source>
        <translation>الحيازات المُباعة بالكامل والتي بلا صفقات بعد</translation>
    </message>
    <message>
        <source>Staking reward</source>
        <translation>مكافأة التخزين</translation>
    </message>
    <message>
        <source>Stocks &amp; ETFs</source>
        <translation>الأسهم وصناديق المؤشرات</translation>
    </message>
    <message>
        <source>Term deposits</source>
        <translation>الودائع لأجل</translation>
    </message>
    <message>
        <source>The gap between the lines is your gain.</source>
        <translation>الفجوة بين الخطين هي ربحك أو خسارتك.</translation>
    </message>
    <message numerus="yes">
        <source>The price is %ld days old (%@). Month end revalues %@ with it, so update it first.</source>
        <translation>
            <numerusform>عمر السعر %ld يوم (%@). يعيد إقفال الشهر تقييم %@ به، لذا حدّثه أولًا.</numerusform>
            <numerusform>عمر السعر يوم واحد (%2$@). يعيد إقفال الشهر تقييم %3$@ به، لذا حدّثه أولًا.</numerusform>
            <numerusform>عمر السعر يومان (%2$@). يعيد إقفال الشهر تقييم %3$@ به، لذا حدّثه أولًا.</numerusform>
            <numerusform>عمر السعر %ld أيام (%@). يعيد إقفال الشهر تقييم %@ به، لذا حدّثه أولًا.</numerusform>
            <numerusform>عمر السعر %ld يومًا (%@). يعيد إقفال الشهر تقييم %@ به، لذا حدّثه أولًا.</numerusform>
            <numerusform>عمر السعر %ld يوم (%@). يعيد إقفال الشهر تقييم %@ به، لذا حدّثه أولًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Their gains and income for %@ stay in the totals above.</source>
        <translation>تبقى أرباحها/خسائرها ودخلها لعام %@ ضمن الإجماليات أعلاه.</translation>
    </message>
    <message>
        <source>There is no price yet. Month end revalues %@ with its price, so add one first.</source>
        <translation>لا يوجد سعر بعد. يعيد إقفال الشهر تقييم %@ بسعره، لذا أضف سعرًا أولًا.</translation>
    </message>
    <message>
        <source>Update price…</source>
        <translation>تحديث السعر…</translation>
    </message>
    <message>
        <source>Value vs cost</source>
        <translation>القيمة مقابل التكلفة</translation>
    </message>
    <message>
        <source>Valued at</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>Valued at cost, so there is no price to keep up to date. A valuation you type is shown here for information only; the books keep cost until it is sold.</source>
        <translation>يُقيَّم بالتكلفة، لذا لا سعر يحتاج إلى تحديث. أي تقييم تكتبه يظهر هنا للعلم فقط؛ وتبقى الدفاتر على التكلفة حتى البيع.</translation>
    </message>
    <message>
        <source>Valued at cost: the books keep %@ until it is sold or matures. The price is shown for information and changes nothing, so it never warns when old.</source>
        <translation>يُقيَّم بالتكلفة: تحتفظ الدفاتر بـ %@ حتى البيع أو الاستحقاق. السعر للعلم فقط ولا يغيّر شيئًا، لذا لا ينبّه أبدًا عند قِدمه.</translation>
    </message>
    <message>
        <source>What you paid · no market price</source>
        <translation>ما دفعته · لا سعر سوق</translation>
    </message>
    <message>
        <source>What you paid, with fees</source>
        <translation>ما دفعته، مع الرسوم</translation>
    </message>
    <message>
        <source>Where held</source>
        <translation>مكان الحفظ</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>مجموعاتك</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>عملات</translation>
    </message>
    <message>
        <source>face value</source>
        <translation>القيمة الاسمية</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>للعلم</translation>
    </message>
    <message>
        <source>gain %@</source>
        <translation>ربح %@</translation>
    </message>
    <message>
        <source>interest so far</source>
        <translation>الفوائد حتى الآن</translation>
    </message>
    <message>
        <source>loss %@</source>
        <translation>خسارة %@</translation>
    </message>
    <message>
        <source>matures %@</source>
        <translation>يستحق %@</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>لا سعر</translation>
    </message>
    <message>
        <source>no trades yet</source>
        <translation>لا صفقات بعد</translation>
    </message>
    <message>
        <source>not booked</source>
        <translation>غير مقيد</translation>
    </message>
    <message>
        <source>on %@ cost</source>
        <translation>على تكلفة %@</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>أونصة</translation>
    </message>
    <message>
        <source>paid %@</source>
        <translation>يُدفع في %@</translation>
    </message>
    <message>
        <source>paid at maturity</source>
        <translation>يُدفع عند الاستحقاق</translation>
    </message>
    <message>
        <source>prices as of %@</source>
        <translation>الأسعار حتى %@</translation>
    </message>
    <message>
        <source>property</source>
        <translation>عقار</translation>
    </message>
    <message>
        <source>realized</source>
        <translation>محقق</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>sold out %@</source>
        <translation>بيع بالكامل %@</translation>
    </message>
    <message>
        <source>units</source>
        <translation>وحدة</translation>
    </message>
    <message>
        <source>what you paid</source>
        <translation>ما دفعته</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>عملة</translation>
    </message>
    <message>
        <source>share</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>%@ held</source>
        <translation>%@ مملوكة</translation>
    </message>
    <message>
        <source>%@ held on %@</source>
        <translation>%@ مملوكة في %@</translation>
    </message>
    <message>
        <source>%@ · from Settings › Currencies</source>
        <translation>%@ · من الإعدادات ← العملات</translation>
    </message>
    <message>
        <source>+ New holding…</source>
        <translation>+ حيازة جديدة…</translation>
    </message>
    <message>
        <source>2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split</source>
        <translation>2 لتجزئة ٢ مقابل ١؛ 0.1 لدمج ١ مقابل ١٠</translation>
    </message>
    <message>
        <source>A split changes how many units you hold, not what they cost. No entry is posted.</source>
        <translation>تغيّر التجزئة عدد الوحدات التي تملكها لا تكلفتها. لا يُرحَّل أي قيد.</translation>
    </message>
    <message>
        <source>Add what you held</source>
        <translation>إضافة ما كنت تملكه</translation>
    </message>
    <message>
        <source>After: %@</source>
        <translation>بعدها: %@</translation>
    </message>
    <message>
        <source>After: %@ · average %@</source>
        <translation>بعدها: %@ · المتوسط %@</translation>
    </message>
    <message>
        <source>After: %@ · average stays %@</source>
        <translation>بعدها: %@ · يبقى المتوسط %@</translation>
    </message>
    <message>
        <source>Already held at the start</source>
        <translation>مملوك منذ البداية</translation>
    </message>
    <message>
        <source>Bought more %@</source>
        <translation>شراء المزيد من %@</translation>
    </message>
    <message>
        <source>Choose holding</source>
        <translation>اختر الحيازة</translation>
    </message>
    <message>
        <source>Cost of %@ · %@, %@ each</source>
        <translation>تكلفة %@ · %@، %@ لكل وحدة</translation>
    </message>
    <message>
        <source>Cost of what you sell</source>
        <translation>تكلفة ما تبيعه</translation>
    </message>
    <message>
        <source>Couldn’t record the sale</source>
        <translation>تعذّر تسجيل البيع</translation>
    </message>
    <message>
        <source>Dr %@ · Cr opening balance equity</source>
        <translation>مدين %@ · دائن حقوق ملكية الأرصدة الافتتاحية</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>الرسوم</translation>
    </message>
    <message>
        <source>Fees, added to the cost</source>
        <translation>الرسوم، مضافة إلى التكلفة</translation>
    </message>
    <message>
        <source>Fix the quantity</source>
        <translation>صحّح الكمية</translation>
    </message>
    <message>
        <source>Fix the quantity to record the sale</source>
        <translation>صحّح الكمية لتسجيل البيع</translation>
    </message>
    <message>
        <source>Gross amount</source>
        <translation>المبلغ الإجمالي</translation>
    </message>
    <message>
        <source>In %@ at %@</source>
        <translation>بـ %@ بسعر %@</translation>
    </message>
    <message>
        <source>In the books at</source>
        <translation>في الدفاتر بقيمة</translation>
    </message>
    <message>
        <source>More than the %@ held</source>
        <translation>أكثر من %@ المملوكة</translation>
    </message>
    <message>
        <source>New units per old one</source>
        <translation>الوحدات الجديدة لكل وحدة قديمة</translation>
    </message>
    <message>
        <source>No entry: units change, cost stays</source>
        <translation>لا قيد: تتغير الوحدات وتبقى التكلفة</translation>
    </message>
    <message>
        <source>No rate for this date</source>
        <translation>لا سعر لهذا التاريخ</translation>
    </message>
    <message>
        <source>Optional. Valued at market, it goes in at this value; the difference from what you paid is opening equity, not a gain this year.</source>
        <translation>اختياري. عند التقييم بسعر السوق يُسجَّل بهذه القيمة؛ والفرق عما دفعته حقوق ملكية افتتاحية لا ربح ولا خسارة لهذا العام.</translation>
    </message>
    <message>
        <source>Other investments</source>
        <translation>استثمارات أخرى</translation>
    </message>
    <message>
        <source>Paid (% of face)</source>
        <translation>المدفوع (% من القيمة الاسمية)</translation>
    </message>
    <message>
        <source>Paid into the bank</source>
        <translation>مدفوع إلى البنك</translation>
    </message>
    <message>
        <source>Paid per %@</source>
        <translation>المدفوع لكل %@</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>مودَع</translation>
    </message>
    <message>
        <source>Price (% of face)</source>
        <translation>السعر (% من القيمة الاسمية)</translation>
    </message>
    <message>
        <source>Price per %@</source>
        <translation>السعر لكل %@</translation>
    </message>
    <message>
        <source>Proceeds · %@ × %@</source>
        <translation>العائد · %@ × %@</translation>
    </message>
    <message>
        <source>Record a split</source>
        <translation>تسجيل تجزئة</translation>
    </message>
    <message>
        <source>Record sale</source>
        <translation>تسجيل البيع</translation>
    </message>
    <message>
        <source>Record the missing buy…</source>
        <translation>تسجيل الشراء الناقص…</translation>
    </message>
    <message>
        <source>Reinvested</source>
        <translation>معاد استثماره</translation>
    </message>
    <message>
        <source>Sell all %@</source>
        <translation>بيع كل %@</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>الوحدات المضافة</translation>
    </message>
    <message>
        <source>Units held</source>
        <translation>الوحدات المملوكة</translation>
    </message>
    <message>
        <source>What they cost stays the same; the average cost per unit changes.</source>
        <translation>تبقى تكلفتها كما هي؛ ويتغير متوسط التكلفة لكل وحدة.</translation>
    </message>
    <message>
        <source>What you owned before these books began. It goes in against opening balance equity: no cash moves and no gain shows in your first month.</source>
        <translation>ما كنت تملكه قبل بدء هذه الدفاتر. يُسجَّل مقابل حقوق ملكية الأرصدة الافتتاحية: لا نقد يتحرك ولا يظهر ربح أو خسارة في شهرك الأول.</translation>
    </message>
    <message>
        <source>Worth on that date (%@)</source>
        <translation>القيمة في ذلك التاريخ (%@)</translation>
    </message>
    <message>
        <source>You can sell at most %@ on %@. If your broker shows more, a buy is missing: record it first, then the sale.</source>
        <translation>يمكنك بيع %@ على الأكثر في %@. إذا أظهر وسيطك أكثر فهناك شراء ناقص: سجّله أولًا ثم البيع.</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>تدفع</translation>
    </message>
    <message>
        <source>average %@</source>
        <translation>المتوسط %@</translation>
    </message>
    <message>
        <source>average of what you paid</source>
        <translation>متوسط ما دفعته</translation>
    </message>
    <message>
        <source>last price %@ on %@</source>
        <translation>آخر سعر %@ في %@</translation>
    </message>
    <message>
        <source>less %@ fees</source>
        <translation>ناقص رسوم %@</translation>
    </message>
    <message>
        <source>oldest first</source>
        <translation>الأقدم أولًا</translation>
    </message>
    <message>
        <source>priced in %@</source>
        <translation>مسعّر بـ %@</translation>
    </message>
    <message>
        <source>typed for this trade</source>
        <translation>مكتوب لهذه الصفقة</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>% سنويًا</translation>
    </message>
    <message>
        <source>%@ use cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ تُقيَّم بالتكلفة افتراضيًا، كما في إعدادات الاستثمار. تبقى التكلفة على ما دفعته حتى البيع.</translation>
    </message>
    <message>
        <source>%@ use market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ تُقيَّم بالقيمة السوقية افتراضيًا، كما في إعدادات الاستثمار. يُعاد تقييمها نهاية كل شهر.</translation>
    </message>
    <message>
        <source>A broker, exchange, bank, wallet or safe box</source>
        <translation>وسيط أو منصة أو بنك أو محفظة أو خزنة</translation>
    </message>
    <message>
        <source>Add holding</source>
        <translation>إضافة الحيازة</translation>
    </message>
    <message>
        <source>At maturity</source>
        <translation>عند الاستحقاق</translation>
    </message>
    <message>
        <source>Couldn’t save the holding</source>
        <translation>تعذّر حفظ الحيازة</translation>
    </message>
    <message>
        <source>Edit holding · %@</source>
        <translation>تعديل الحيازة · %@</translation>
    </message>
    <message>
        <source>Every digit is kept: 7.125 stays 7.125.</source>
        <translation>تُحفظ كل الأرقام: تبقى 7.125 كما هي.</translation>
    </message>
    <message>
        <source>Fixed once it has trades.</source>
        <translation>تُثبَّت بمجرد وجود صفقات.</translation>
    </message>
    <message>
        <source>Group (optional)</source>
        <translation>المجموعة (اختياري)</translation>
    </message>
    <message numerus="yes">
        <source>Locked: it has %ld trades</source>
        <translation>
            <numerusform>مقفل: له %ld صفقة</numerusform>
            <numerusform>مقفل: له صفقة واحدة</numerusform>
            <numerusform>مقفل: له صفقتان</numerusform>
            <numerusform>مقفل: له %ld صفقات</numerusform>
            <numerusform>مقفل: له %ld صفقةً</numerusform>
            <numerusform>مقفل: له %ld صفقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Locked: it has 1 trade</source>
        <translation>مقفل: له صفقة واحدة</translation>
    </message>
    <message>
        <source>Made for you the first time, under 1600 Investments.</source>
        <translation>يُنشأ لك أول مرة تحت 1600 الاستثمارات.</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>الدفع</translation>
    </message>
    <message>
        <source>Something you own that has a price or a value. Then record the buy, or the amount you already held.</source>
        <translation>شيء تملكه له سعر أو قيمة. ثم سجّل الشراء أو الكمية التي كنت تملكها.</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>مرتين في السنة</translation>
    </message>
    <message>
        <source>e.g. Apple</source>
        <translation>مثلًا: Apple</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>%ld of %ld changed</source>
        <translation>تغيّر %ld من %ld</translation>
    </message>
    <message>
        <source>Ask your agent: “Update my investment prices for today.” It looks them up with its own web tools and fills them in for you to check.</source>
        <translation>اطلب من وكيلك: «حدّث أسعار استثماراتي لليوم.» يبحث عنها بأدوات الويب الخاصة به ويملؤها لتراجعها.</translation>
    </message>
    <message>
        <source>Couldn’t save the prices</source>
        <translation>تعذّر حفظ الأسعار</translation>
    </message>
    <message>
        <source>It is valued at cost, so this price is shown for information and changes nothing in the books.</source>
        <translation>يُقيَّم بالتكلفة، لذا هذا السعر للعلم فقط ولا يغيّر شيئًا في الدفاتر.</translation>
    </message>
    <message>
        <source>Month end revalues holdings at market with these prices.</source>
        <translation>يعيد إقفال الشهر تقييم الحيازات بسعر السوق بهذه الأسعار.</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>السعر الجديد</translation>
    </message>
    <message>
        <source>Not listed: 1 holding valued at cost (%@).</source>
        <translation>غير مدرجة: حيازة واحدة مقيّمة بالتكلفة (%@).</translation>
    </message>
    <message>
        <source>Prices dated</source>
        <translation>تاريخ الأسعار</translation>
    </message>
    <message numerus="yes">
        <source>Save %ld prices</source>
        <translation>
            <numerusform>حفظ %ld سعر</numerusform>
            <numerusform>حفظ سعر واحد</numerusform>
            <numerusform>حفظ سعرين</numerusform>
            <numerusform>حفظ %ld أسعار</numerusform>
            <numerusform>حفظ %ld سعرًا</numerusform>
            <numerusform>حفظ %ld سعر</numerusform>
        </translation>
    </message>
    <message>
        <source>Save 1 price</source>
        <translation>حفظ سعر واحد</translation>
    </message>
    <message>
        <source>Save prices</source>
        <translation>حفظ الأسعار</translation>
    </message>
    <message>
        <source>Their price changes nothing in the books; set one from the holding’s panel if you want to see it.</source>
        <translation>لا يغيّر سعرها شيئًا في الدفاتر؛ حدّده من لوحة الحيازة إن أردت رؤيته.</translation>
    </message>
    <message>
        <source>Today’s price for each holding valued at market. Kelvo never fetches prices: you type them, or your agent looks them up.</source>
        <translation>سعر اليوم لكل حيازة مقيّمة بسعر السوق. لا يجلب Kelvo الأسعار أبدًا: تكتبها أنت أو يبحث عنها وكيلك.</translation>
    </message>
    <message>
        <source>Update price · %@</source>
        <translation>تحديث السعر · %@</translation>
    </message>
    <message>
        <source>%@ bought at %@</source>
        <translation>%@ مشتراة بسعر %@</translation>
    </message>
    <message>
        <source>1600 Investments · one account per type you use</source>
        <translation>1600 الاستثمارات · حساب لكل نوع تستخدمه</translation>
    </message>
    <message>
        <source>4800 Investment income · dividends, coupons, interest, staking, rent</source>
        <translation>4800 إيرادات الاستثمار · توزيعات وقسائم وفوائد وتخزين وإيجار</translation>
    </message>
    <message>
        <source>7100 Realized gains and losses · 7200 Unrealized gains and losses</source>
        <translation>7100 الأرباح والخسائر المحققة · 7200 الأرباح والخسائر غير المحققة</translation>
    </message>
    <message>
        <source>Accounts it uses</source>
        <translation>الحسابات المستخدمة</translation>
    </message>
    <message>
        <source>Always cost · no price</source>
        <translation>دائمًا بالتكلفة · لا سعر</translation>
    </message>
    <message>
        <source>Average · cost %@ each</source>
        <translation>المتوسط · تكلفة %@ لكل وحدة</translation>
    </message>
    <message>
        <source>Average: every unit cost the average of what you paid. Oldest first: a sale uses the earliest purchases first (FIFO).</source>
        <translation>المتوسط: تكلفة كل وحدة هي متوسط ما دفعته. الأقدم أولًا: يستخدم البيع أقدم المشتريات أولًا (FIFO).</translation>
    </message>
    <message>
        <source>Example: %@, %@; sell %@</source>
        <translation>مثال: %@، %@؛ بيع %@</translation>
    </message>
    <message>
        <source>How holdings are valued in your books. Changes apply from the next revaluation; closed months stay as they were.</source>
        <translation>كيف تُقيَّم الحيازات في دفاترك. تسري التغييرات من إعادة التقييم التالية؛ وتبقى الأشهر المقفلة كما هي.</translation>
    </message>
    <message>
        <source>Market value: revalued at each month end, unrealized gains in 7200. Cost: kept at what you paid until sold; its price is shown for information and never warns when old. A holding can override its type.</source>
        <translation>القيمة السوقية: يُعاد تقييمها نهاية كل شهر، والأرباح/الخسائر غير المحققة في 7200. التكلفة: تبقى على ما دفعته حتى البيع؛ وسعرها للعلم فقط ولا ينبّه عند قِدمه. يمكن للحيازة تجاوز إعداد نوعها.</translation>
    </message>
    <message>
        <source>then</source>
        <translation>ثم</translation>
    </message>
    <message>
        <source>New holding here</source>
        <translation>حيازة جديدة هنا</translation>
    </message>
    <message>
        <source>Rename and merge</source>
        <translation>إعادة التسمية والدمج</translation>
    </message>
    <message>
        <source>Rename “%@”</source>
        <translation>إعادة تسمية «%@»</translation>
    </message>
    <message>
        <source>Rename “%@”…</source>
        <translation>إعادة تسمية «%@»…</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld holdings. You can undo it in Activity.</source>
        <translation>
            <numerusform>يعيد تسميته في كل الحيازات الـ %ld. يمكنك التراجع عنه في النشاط.</numerusform>
            <numerusform>يعيد تسميته في حيازته. يمكنك التراجع عنه في النشاط.</numerusform>
            <numerusform>يعيد تسميته في كلتا الحيازتين. يمكنك التراجع عنه في النشاط.</numerusform>
            <numerusform>يعيد تسميته في كل الحيازات الـ %ld. يمكنك التراجع عنه في النشاط.</numerusform>
            <numerusform>يعيد تسميته في كل الحيازات الـ %ld. يمكنك التراجع عنه في النشاط.</numerusform>
            <numerusform>يعيد تسميته في كل الحيازات الـ %ld. يمكنك التراجع عنه في النشاط.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its holding. You can undo it in Activity.</source>
        <translation>يعيد تسميته في حيازته. يمكنك التراجع عنه في النشاط.</translation>
    </message>
    <message>
        <source>“%@” is already used by 1 holding: the two become one.</source>
        <translation>«%@» مستخدم بالفعل في حيازة واحدة: يصبح الاثنان واحدًا.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>إضافة «%@»</translation>
    </message>
    <message>
        <source>Find or add where it’s held</source>
        <translation>ابحث عن مكان الحفظ أو أضفه</translation>
    </message>
    <message>
        <source>Holdings held at the same place group together on Investments.</source>
        <translation>تُجمَّع الحيازات المحفوظة في المكان نفسه معًا في الاستثمارات.</translation>
    </message>
    <message>
        <source>No groups yet. Type a name, e.g. Company treasury.</source>
        <translation>لا مجموعات بعد. اكتب اسمًا، مثل خزينة الشركة.</translation>
    </message>
    <message>
        <source>Nothing yet. Type a broker, bank or wallet to add it.</source>
        <translation>لا شيء بعد. اكتب وسيطًا أو بنكًا أو محفظة لإضافته.</translation>
    </message>
    <message>
        <source>+ Cash</source>
        <translation>+ النقد</translation>
    </message>
    <message>
        <source>+ Investments at market</source>
        <translation>+ الاستثمارات بسعر السوق</translation>
    </message>
    <message>
        <source>A buyer’s offer, your last funding round, or any figure you trust.</source>
        <translation>عرض مشترٍ أو جولة تمويلك الأخيرة أو أي رقم تثق به.</translation>
    </message>
    <message>
        <source>Add cash and take off what the company owes (what an owner would get)</source>
        <translation>أضف النقد واطرح ما على الشركة (ما يحصل عليه المالك)</translation>
    </message>
    <message>
        <source>Add investments at market value (those at cost count at what you paid)</source>
        <translation>أضف الاستثمارات بسعر السوق (المقيّمة بالتكلفة تُحسب بما دفعته)</translation>
    </message>
    <message>
        <source>Based on</source>
        <translation>على أساس</translation>
    </message>
    <message>
        <source>Only shown to you. It doesn’t change your books, reports or tax.</source>
        <translation>يظهر لك وحدك. لا يغيّر دفاترك أو تقاريرك أو ضرائبك.</translation>
    </message>
    <message>
        <source>Remove formula</source>
        <translation>إزالة الصيغة</translation>
    </message>
    <message>
        <source>SaaS often 3–8× ARR; services 1–2× revenue.</source>
        <translation>غالبًا ٣–٨× الإيرادات السنوية المتكررة للبرمجيات كخدمة؛ و١–٢× الإيرادات للخدمات.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>مضروبًا في</translation>
    </message>
    <message>
        <source>What the business is worth by your own rule: the way a buyer, an investor or you would count it. Shown on Overview.</source>
        <translation>قيمة النشاط بحسب قاعدتك الخاصة: كما يحسبها مشترٍ أو مستثمر أو أنت. تظهر في النظرة العامة.</translation>
    </message>
    <message>
        <source>e.g. a buyer’s offer or your last round</source>
        <translation>مثلًا: عرض مشترٍ أو جولتك الأخيرة</translation>
    </message>
    <message>
        <source>− What the company owes</source>
        <translation>− ما على الشركة</translation>
    </message>
    <message>
        <source>A fixed amount</source>
        <translation>مبلغ ثابت</translation>
    </message>
    <message>
        <source>ARR (MRR × 12)</source>
        <translation>الإيراد السنوي المتكرر (الشهري × ١٢)</translation>
    </message>
    <message>
        <source>Profit, last 12 months</source>
        <translation>الربح، آخر ١٢ شهرًا</translation>
    </message>
    <message>
        <source>Revenue, last 12 months</source>
        <translation>الإيرادات، آخر ١٢ شهرًا</translation>
    </message>
    <message>
        <source>%@ next</source>
        <translation>التالي %@</translation>
    </message>
    <message>
        <source>A brand of %@. Only what you fill in here prints; the tax ID can come from Business.</source>
        <translation>علامة تجارية لـ %@. لا يُطبع إلا ما تملؤه هنا؛ ويمكن أن يأتي الرقم الضريبي من النشاط التجاري.</translation>
    </message>
    <message>
        <source>Add brand</source>
        <translation>إضافة علامة تجارية</translation>
    </message>
    <message>
        <source>Add details for another currency</source>
        <translation>إضافة بيانات لعملة أخرى</translation>
    </message>
    <message>
        <source>Any shape, printed on this brand’s invoices. Brands have no app icon: the sidebar always shows your workspace.</source>
        <translation>بأي شكل، يُطبع على فواتير هذه العلامة التجارية. ليس للعلامات التجارية أيقونة تطبيق: يعرض الشريط الجانبي دائمًا مساحة عملك.</translation>
    </message>
    <message>
        <source>Brand colour · accents and the Bold band</source>
        <translation>لون العلامة التجارية · للإبرازات وشريط تصميم «جريء»</translation>
    </message>
    <message>
        <source>Couldn’t delete the brand</source>
        <translation>تعذّر حذف العلامة التجارية</translation>
    </message>
    <message>
        <source>Couldn’t save the brand</source>
        <translation>تعذّر حفظ العلامة التجارية</translation>
    </message>
    <message>
        <source>Delete brand</source>
        <translation>حذف العلامة التجارية</translation>
    </message>
    <message>
        <source>Delete brand…</source>
        <translation>حذف العلامة التجارية…</translation>
    </message>
    <message>
        <source>Deleting a brand moves its invoices to %@. Their numbers stay.</source>
        <translation>حذف علامة تجارية ينقل فواتيرها إلى %@. وتبقى أرقامها كما هي.</translation>
    </message>
    <message>
        <source>Design, layout and titles</source>
        <translation>التصميم والتخطيط والعناوين</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices, so DPS-0012 and FIT-0004 never clash.</source>
        <translation>كل علامة تجارية ترقّم فواتيرها بنفسها، فلا يتعارض DPS-0012 مع FIT-0004 أبدًا.</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices.</source>
        <translation>كل علامة تجارية ترقّم فواتيرها بنفسها.</translation>
    </message>
    <message>
        <source>Edit in Business</source>
        <translation>التعديل في النشاط التجاري</translation>
    </message>
    <message>
        <source>Exactly what prints at the top of this brand’s invoices. To name the company behind it, add that to the footer note.</source>
        <translation>هذا بالضبط ما يُطبع أعلى فواتير هذه العلامة التجارية. لذكر الشركة التي تقف خلفها، أضف ذلك إلى ملاحظة التذييل.</translation>
    </message>
    <message>
        <source>For a separate account</source>
        <translation>لحساب منفصل</translation>
    </message>
    <message>
        <source>Invoices show the brand’s own name, logo and contact details. Each brand chooses whether the company’s tax ID prints too.</source>
        <translation>تعرض الفواتير اسم العلامة التجارية وشعارها وبيانات الاتصال الخاصة بها. وتختار كل علامة تجارية ما إذا كان الرقم الضريبي للشركة يُطبع أيضًا.</translation>
    </message>
    <message>
        <source>It has no invoices yet.</source>
        <translation>ليست لها فواتير بعد.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld invoices move to %@ and keep their numbers. You can undo this in Activity.</source>
        <translation>
            <numerusform>تنتقل فواتيرها البالغ عددها %ld إلى %@ وتحتفظ بأرقامها. يمكنك التراجع عن ذلك في النشاط.</numerusform>
            <numerusform>تنتقل فاتورتها إلى %2$@ وتحتفظ برقمها. يمكنك التراجع عن ذلك في النشاط.</numerusform>
            <numerusform>تنتقل فاتورتاها إلى %2$@ وتحتفظان برقميهما. يمكنك التراجع عن ذلك في النشاط.</numerusform>
            <numerusform>تنتقل فواتيرها البالغ عددها %ld إلى %@ وتحتفظ بأرقامها. يمكنك التراجع عن ذلك في النشاط.</numerusform>
            <numerusform>تنتقل فواتيرها البالغ عددها %ld إلى %@ وتحتفظ بأرقامها. يمكنك التراجع عن ذلك في النشاط.</numerusform>
            <numerusform>تنتقل فواتيرها البالغ عددها %ld إلى %@ وتحتفظ بأرقامها. يمكنك التراجع عن ذلك في النشاط.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its invoice moves to %@ and keeps its number. You can undo this in Activity.</source>
        <translation>تنتقل فاتورتها إلى %@ وتحتفظ برقمها. يمكنك التراجع عن ذلك في النشاط.</translation>
    </message>
    <message>
        <source>Its own bank details</source>
        <translation>بيانات مصرفية خاصة بها</translation>
    </message>
    <message>
        <source>Main · from Business</source>
        <translation>رئيسية · من النشاط التجاري</translation>
    </message>
    <message>
        <source>New brand</source>
        <translation>علامة تجارية جديدة</translation>
    </message>
    <message>
        <source>New invoices take the customer’s last brand, otherwise %@, your main brand.</source>
        <translation>تأخذ الفواتير الجديدة آخر علامة تجارية للعميل، وإلا فـ %@، علامتك التجارية الرئيسية.</translation>
    </message>
    <message>
        <source>Next invoice: %@</source>
        <translation>الفاتورة التالية: %@</translation>
    </message>
    <message>
        <source>No bank details yet</source>
        <translation>لا توجد بيانات مصرفية بعد</translation>
    </message>
    <message>
        <source>Off leaves them off this brand’s invoices. Most countries expect them on invoices that charge tax.</source>
        <translation>عند الإيقاف لا تظهر على فواتير هذه العلامة التجارية. تتوقعها معظم الدول على الفواتير التي تفرض ضريبة.</translation>
    </message>
    <message>
        <source>One company, several brands</source>
        <translation>شركة واحدة، عدة علامات تجارية</translation>
    </message>
    <message>
        <source>Optional, e.g. the shop or studio</source>
        <translation>اختياري، مثل المتجر أو الاستوديو</translation>
    </message>
    <message>
        <source>Pick the brand on each invoice. Quotes, credit notes and repeating invoices keep the brand of what they come from.</source>
        <translation>اختر العلامة التجارية في كل فاتورة. تحتفظ عروض الأسعار والإشعارات الدائنة والفواتير المتكررة بالعلامة التجارية لما جاءت منه.</translation>
    </message>
    <message>
        <source>Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill in prints; nothing is taken from Business.</source>
        <translation>تُطبع على فواتير هذه العلامة التجارية، بجانب العميل أو في التذييل. لا يُطبع إلا ما تملؤه؛ ولا يؤخذ شيء من النشاط التجاري.</translation>
    </message>
    <message>
        <source>Products or services you sell under their own name. Each brand has its own logo, invoice design, numbers and bank details; the company behind them stays the same.</source>
        <translation>منتجات أو خدمات تبيعها باسمها الخاص. لكل علامة تجارية شعارها وتصميم فواتيرها وأرقامها وبياناتها المصرفية؛ وتبقى الشركة التي تقف خلفها واحدة.</translation>
    </message>
    <message>
        <source>Same as %@</source>
        <translation>مثل %@</translation>
    </message>
    <message>
        <source>Save first, then design</source>
        <translation>احفظ أولًا، ثم صمّم</translation>
    </message>
    <message>
        <source>Show the company’s tax ID and registration number</source>
        <translation>إظهار الرقم الضريبي ورقم التسجيل للشركة</translation>
    </message>
    <message>
        <source>The invoice list can be filtered by brand. For a separate profit and loss, keep a brand in its own workspace.</source>
        <translation>يمكن تصفية قائمة الفواتير حسب العلامة التجارية. للحصول على قائمة دخل منفصلة، احتفظ بالعلامة التجارية في مساحة عمل خاصة بها.</translation>
    </message>
    <message>
        <source>e.g. FIT-</source>
        <translation>مثلًا: FIT-</translation>
    </message>
    <message>
        <source>e.g. fitstudio.example</source>
        <translation>مثلًا: fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. hello@fitstudio.example</source>
        <translation>مثلًا: hello@fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. Fit Studio</source>
        <translation>مثلًا: استوديو فِت</translation>
    </message>
    <message>
        <source>same bank as %@</source>
        <translation>نفس مصرف %@</translation>
    </message>
    <message>
        <source>%@ is in a closed period.</source>
        <translation>%@ في فترة مقفلة.</translation>
    </message>
    <message>
        <source>%@ is in a closed period. Pick a later date, or reopen the books.</source>
        <translation>%@ في فترة مقفلة. اختر تاريخًا لاحقًا، أو أعد فتح الدفاتر.</translation>
    </message>
    <message>
        <source>%@ · skipped</source>
        <translation>%@ · تم تخطيه</translation>
    </message>
    <message numerus="yes">
        <source>%ld columns</source>
        <translation>
            <numerusform>%ld عمود</numerusform>
            <numerusform>عمود واحد</numerusform>
            <numerusform>عمودان</numerusform>
            <numerusform>%ld أعمدة</numerusform>
            <numerusform>%ld عمودًا</numerusform>
            <numerusform>%ld عمود</numerusform>
        </translation>
    </message>
    <message>
        <source>A CSV from your broker or exchange. Tell Kelvo what each column means once; it remembers for files that look the same.</source>
        <translation>ملف CSV من الوسيط أو منصة التداول. أخبر Kelvo مرة واحدة بمعنى كل عمود، وسيتذكره للملفات ذات التنسيق نفسه.</translation>
    </message>
    <message>
        <source>A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell more than was held waits for you: add the missing buy first, then import again.</source>
        <translation>يُتخطّى الصف الموجود في الدفاتر مسبقًا (الحيازة والتاريخ والنوع والكمية نفسها). أما الصف الذي يبيع أكثر مما كان محتفظًا به فينتظرك: سجّل الشراء الناقص أولًا، ثم استورد مرة أخرى.</translation>
    </message>
    <message>
        <source>Already in the books</source>
        <translation>موجود في الدفاتر</translation>
    </message>
    <message>
        <source>Buy %@ at %@</source>
        <translation>شراء %@ بسعر %@</translation>
    </message>
    <message>
        <source>Choose the trades or activity file (CSV or Excel) downloaded from your broker or exchange</source>
        <translation>اختر ملف الصفقات أو النشاط (CSV أو Excel) الذي نزّلته من الوسيط أو منصة التداول</translation>
    </message>
    <message>
        <source>Couldn’t import the trades</source>
        <translation>تعذّر استيراد الصفقات</translation>
    </message>
    <message>
        <source>Each row becomes a trade with its own entry, in date order. Nothing is posted until you import; undo it all from Activity.</source>
        <translation>يصبح كل صف صفقة بقيد خاص بها، بترتيب التاريخ. لا يُرحَّل شيء حتى تستورد؛ ويمكنك التراجع عن كل ذلك من النشاط.</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>الصف الأول</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld trades</source>
        <translation>
            <numerusform>استيراد %ld صفقة</numerusform>
            <numerusform>استيراد صفقة واحدة</numerusform>
            <numerusform>استيراد صفقتين</numerusform>
            <numerusform>استيراد %ld صفقات</numerusform>
            <numerusform>استيراد %ld صفقةً</numerusform>
            <numerusform>استيراد %ld صفقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 trade</source>
        <translation>استيراد صفقة واحدة</translation>
    </message>
    <message>
        <source>In %@, but %@ is in %@.</source>
        <translation>بعملة %@، لكن %@ بعملة %@.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>في الملف</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download your trades from the broker as one of those and try again.</source>
        <translation>يقرأ Kelvo ملفات CSV وExcel. نزّل صفقاتك من الوسيط بأحد هذين التنسيقين وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Means</source>
        <translation>المعنى</translation>
    </message>
    <message>
        <source>Money moved through</source>
        <translation>مرّت الأموال عبر</translation>
    </message>
    <message>
        <source>More than the %@ held then. Is a buy missing from the file?</source>
        <translation>أكثر من %@ المحتفظ بها حينها. هل ينقص الملف عملية شراء؟</translation>
    </message>
    <message>
        <source>Needs a %@ rate on %@: add it in Settings → Currencies.</source>
        <translation>يلزم سعر صرف %@ بتاريخ %@: أضفه من الإعدادات ← العملات.</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>يحتاج إلى مراجعة</translation>
    </message>
    <message>
        <source>New holdings</source>
        <translation>حيازات جديدة</translation>
    </message>
    <message>
        <source>New holdings are</source>
        <translation>نوع الحيازات الجديدة</translation>
    </message>
    <message>
        <source>New · %@</source>
        <translation>جديد · %@</translation>
    </message>
    <message>
        <source>Review trades</source>
        <translation>مراجعة الصفقات</translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above.</source>
        <translation>تنضم الصفوف ذات الرمز الذي تملكه إلى تلك الحيازة؛ ويصبح الرمز الجديد حيازةً جديدة من النوع أعلاه.</translation>
    </message>
    <message numerus="yes">
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. %ld rows aren’t trades (totals or notes) and are left out.</source>
        <translation>
            <numerusform>تنضم الصفوف ذات الرمز الذي تملكه إلى تلك الحيازة؛ ويصبح الرمز الجديد حيازةً جديدة من النوع أعلاه. %ld صف ليس صفقة (مجاميع أو ملاحظات) ولذلك يُستبعد.</numerusform>
            <numerusform>تنضم الصفوف ذات الرمز الذي تملكه إلى تلك الحيازة؛ ويصبح الرمز الجديد حيازةً جديدة من النوع أعلاه. صف واحد ليس صفقة (مجاميع أو ملاحظات) ولذلك يُستبعد.</numerusform>
            <numerusform>تنضم الصفوف ذات الرمز الذي تملكه إلى تلك الحيازة؛ ويصبح الرمز الجديد حيازةً جديدة من النوع أعلاه. صفان ليسا صفقتين (مجاميع أو ملاحظات) ولذلك يُستبعدان.</numerusform>
            <numerusform>تنضم الصفوف ذات الرمز الذي تملكه إلى تلك الحيازة؛ ويصبح الرمز الجديد حيازةً جديدة من النوع أعلاه. %ld صفوف ليست صفقات (مجاميع أو ملاحظات) ولذلك تُستبعد.</numerusform>
            <numerusform>تنضم الصفوف ذات الرمز الذي تملكه إلى تلك الحيازة؛ ويصبح الرمز الجديد حيازةً جديدة من النوع أعلاه. %ld صفًا ليست صفقات (مجاميع أو ملاحظات) ولذلك تُستبعد.</numerusform>
            <numerusform>تنضم الصفوف ذات الرمز الذي تملكه إلى تلك الحيازة؛ ويصبح الرمز الجديد حيازةً جديدة من النوع أعلاه. %ld صف ليست صفقات (مجاميع أو ملاحظات) ولذلك تُستبعد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. 1 row isn’t a trade (a total or a note) and is left out.</source>
        <translation>تنضم الصفوف ذات الرمز الذي تملكه إلى تلك الحيازة؛ ويصبح الرمز الجديد حيازةً جديدة من النوع أعلاه. صف واحد ليس صفقة (مجموع أو ملاحظة) ولذلك يُستبعد.</translation>
    </message>
    <message>
        <source>Same layout as last time</source>
        <translation>التنسيق نفسه كالمرة السابقة</translation>
    </message>
    <message>
        <source>Sell %@ at %@</source>
        <translation>بيع %@ بسعر %@</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>الصفقات</translation>
    </message>
    <message>
        <source>What each column means</source>
        <translation>معنى كل عمود</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>الميزانية العمومية</translation>
    </message>
    <message>
        <source>Cash Flow Statement</source>
        <translation>قائمة التدفقات النقدية</translation>
    </message>
    <message>
        <source>Payables Aging</source>
        <translation>أعمار الذمم الدائنة</translation>
    </message>
    <message>
        <source>Profit and Loss</source>
        <translation>قائمة الدخل</translation>
    </message>
    <message>
        <source>Realized Gains and Investment Income</source>
        <translation>الأرباح/الخسائر المحققة ودخل الاستثمار</translation>
    </message>
    <message>
        <source>Receivables Aging</source>
        <translation>أعمار الذمم المدينة</translation>
    </message>
    <message>
        <source>Trial Balance</source>
        <translation>ميزان المراجعة</translation>
    </message>
    <message>
        <source>%ld × %ld px</source>
        <translation>%ld × %ld بكسل</translation>
    </message>
    <message>
        <source>Adjust logo</source>
        <translation>ضبط الشعار</translation>
    </message>
    <message>
        <source>Adjust…</source>
        <translation>ضبط…</translation>
    </message>
    <message>
        <source>An icon from an earlier version of Kelvo. Replace it with an image of your logo.</source>
        <translation>أيقونة من إصدار سابق من Kelvo. استبدل بها صورة شعارك.</translation>
    </message>
    <message>
        <source>App icon from your logo</source>
        <translation>أيقونة التطبيق من شعارك</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Choose square…</source>
        <translation>اختيار مربع…</translation>
    </message>
    <message>
        <source>Click or drop a logo</source>
        <translation>انقر أو أفلت شعارًا</translation>
    </message>
    <message>
        <source>Crop away empty space and place your logo. The original is kept, so you can change this any time.</source>
        <translation>اقتطع المساحة الفارغة وضع شعارك في مكانه. يُحتفظ بالأصل، فيمكنك تغيير ذلك في أي وقت.</translation>
    </message>
    <message>
        <source>Drag the square onto the part of your logo that should be the icon, usually the mark.</source>
        <translation>اسحب المربع إلى جزء الشعار الذي سيكون الأيقونة، وهو عادةً الرمز.</translation>
    </message>
    <message>
        <source>Drop a picture file of your logo here.</source>
        <translation>أفلت هنا ملف صورة لشعارك.</translation>
    </message>
    <message>
        <source>Icon &amp; colour</source>
        <translation>أيقونة ولون</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>No logo yet: invoices print “%@” as text.</source>
        <translation>لا شعار بعد: تطبع الفواتير «%@» نصًا.</translation>
    </message>
    <message>
        <source>PNG, SVG or JPG · any shape</source>
        <translation>‏PNG أو SVG أو JPG · أي شكل</translation>
    </message>
    <message>
        <source>Remove white</source>
        <translation>إزالة الأبيض</translation>
    </message>
    <message>
        <source>Replace the logo</source>
        <translation>استبدال الشعار</translation>
    </message>
    <message>
        <source>Replace with an image…</source>
        <translation>استبدال بصورة…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>استبدال…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>Space around the logo · %ld%%</source>
        <translation>المساحة حول الشعار · %ld%%</translation>
    </message>
    <message>
        <source>Space around the logo · %@</source>
        <translation>المساحة حول الشعار · %@</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>Square of the logo</source>
        <translation>مربع من الشعار</translation>
    </message>
    <message>
        <source>This file couldn’t be opened.</source>
        <translation>تعذّر فتح هذا الملف.</translation>
    </message>
    <message>
        <source>This file isn’t a picture that can be read. Choose a PNG, JPG or SVG of your logo.</source>
        <translation>هذا الملف ليس صورة يمكن قراءتها. اختر ملف PNG أو JPG أو SVG لشعارك.</translation>
    </message>
    <message>
        <source>This picture couldn’t be turned into a logo. Try a PNG or JPG of it.</source>
        <translation>تعذّر تحويل هذه الصورة إلى شعار. جرّب نسخة PNG أو JPG منها.</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a file under 25 MB and 12,000 pixels on each side.</source>
        <translation>هذه الصورة كبيرة جدًا. اختر ملفًا أصغر من ٢٥ ميغابايت ولا يتجاوز ١٢٬٠٠٠ بكسل في كل ضلع.</translation>
    </message>
    <message>
        <source>Tile background</source>
        <translation>خلفية المربع</translation>
    </message>
    <message>
        <source>Trim empty space</source>
        <translation>اقتطاع المساحة الفارغة</translation>
    </message>
    <message>
        <source>Use as app icon</source>
        <translation>استخدام كأيقونة للتطبيق</translation>
    </message>
    <message>
        <source>Use the whole logo</source>
        <translation>استخدام الشعار كاملًا</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>Your logo is square, so it is the app icon unless you cut a square from it. To use an icon and colour instead, remove the logo.</source>
        <translation>شعارك مربع، لذا فهو أيقونة التطبيق ما لم تقتطع منه مربعًا. لاستخدام أيقونة ولون بدلًا منه، أزل الشعار.</translation>
    </message>
    <message>
        <source>Free [shape]</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>%@ · main brand</source>
        <translation>%@ · العلامة الرئيسية</translation>
    </message>
    <message>
        <source>Accents, the Bold band and the totals. Text on a light colour prints dark by itself.</source>
        <translation>للألوان البارزة وشريط قالب «جريء» والإجماليات. يُطبع النص على اللون الفاتح داكنًا تلقائيًا.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print as one small line at the bottom of every page.</source>
        <translation>يُطبع العنوان والهاتف والبريد الإلكتروني والأرقام الضريبية في سطر صغير واحد أسفل كل صفحة.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print under “From”, beside the customer.</source>
        <translation>يُطبع العنوان والهاتف والبريد الإلكتروني والأرقام الضريبية تحت «من» بجانب العميل.</translation>
    </message>
    <message>
        <source>Always on when there’s no logo.</source>
        <translation>مفعّل دائمًا عند عدم وجود شعار.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is square.</source>
        <translation>الوضع التلقائي يقرأ شكله: هذا الشعار مربع.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is wide.</source>
        <translation>الوضع التلقائي يقرأ شكله: هذا الشعار عريض.</translation>
    </message>
    <message>
        <source>Beside customer</source>
        <translation>بجانب العميل</translation>
    </message>
    <message>
        <source>Brand identity</source>
        <translation>هوية العلامة التجارية</translation>
    </message>
    <message>
        <source>Change the logo in Brands</source>
        <translation>غيّر الشعار في العلامات التجارية</translation>
    </message>
    <message>
        <source>Change the logo in Business</source>
        <translation>غيّر الشعار في النشاط التجاري</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>عمود</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>مريح</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>مضغوط</translation>
    </message>
    <message>
        <source>Design hours · website</source>
        <translation>ساعات تصميم · موقع ويب</translation>
    </message>
    <message>
        <source>Design work</source>
        <translation>أعمال تصميم</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>الخصومات</translation>
    </message>
    <message>
        <source>Document titles</source>
        <translation>عناوين المستندات</translation>
    </message>
    <message>
        <source>Each invoice follows its own language. A fixed style would write every invoice of %@ that way, whatever its language.</source>
        <translation>تتبع كل فاتورة لغتها الخاصة. النمط الثابت سيكتب كل فواتير %@ بهذه الطريقة أيًّا كانت لغتها.</translation>
    </message>
    <message>
        <source>Fits long names, addresses and many lines.</source>
        <translation>يتسع للأسماء الطويلة والعناوين والأسطر الكثيرة.</translation>
    </message>
    <message>
        <source>Follow the language</source>
        <translation>اتباع اللغة</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>التذييل</translation>
    </message>
    <message>
        <source>From your logo</source>
        <translation>من شعارك</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>الحجم الكامل</translation>
    </message>
    <message>
        <source>Hosting · 1 year</source>
        <translation>استضافة · سنة واحدة</translation>
    </message>
    <message>
        <source>How amounts are written on this brand’s invoices. By default they follow each invoice’s language.</source>
        <translation>كيف تُكتب المبالغ في فواتير هذه العلامة. افتراضيًا تتبع لغة كل فاتورة.</translation>
    </message>
    <message>
        <source>How invoices from %@ look. Each brand can have its own.</source>
        <translation>كيف تبدو فواتير %@. يمكن لكل علامة تجارية أن يكون لها مظهرها الخاص.</translation>
    </message>
    <message>
        <source>Kelvo default</source>
        <translation>افتراضي Kelvo</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>No logo yet. Invoices print the name.</source>
        <translation>لا يوجد شعار بعد. تطبع الفواتير الاسم.</translation>
    </message>
    <message>
        <source>No logo, only an icon. Auto prints the name; Square prints the icon.</source>
        <translation>لا شعار، أيقونة فقط. الوضع التلقائي يطبع الاسم، والمربع يطبع الأيقونة.</translation>
    </message>
    <message>
        <source>Off because the logo already shows the name.</source>
        <translation>متوقف لأن الشعار يعرض الاسم بالفعل.</translation>
    </message>
    <message>
        <source>On invoices</source>
        <translation>في الفواتير</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Printed at the bottom of every invoice, above the line. Leave empty for a thank-you with your email.</source>
        <translation>يُطبع أسفل كل فاتورة فوق الخط. اتركه فارغًا لعبارة شكر مع بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>Product photo session</source>
        <translation>جلسة تصوير منتجات</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Sample customer</source>
        <translation>عميل نموذجي</translation>
    </message>
    <message>
        <source>Sample invoice</source>
        <translation>فاتورة نموذجية</translation>
    </message>
    <message>
        <source>Sample invoice · A4</source>
        <translation>فاتورة نموذجية · A4</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>الفواصل</translation>
    </message>
    <message>
        <source>Show the brand name next to the logo</source>
        <translation>إظهار اسم العلامة بجانب الشعار</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>التباعد</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>The app’s own screens keep Settings › Language &amp; region › Numbers.</source>
        <translation>تتبع شاشات التطبيق نفسه الإعدادات ← اللغة والمنطقة ← الأرقام.</translation>
    </message>
    <message>
        <source>This style writes every invoice of %@ that way, whatever its language.</source>
        <translation>يكتب هذا النمط كل فواتير %@ بهذه الطريقة أيًّا كانت لغتها.</translation>
    </message>
    <message>
        <source>Turn off when your logo already spells the name.</source>
        <translation>أوقفه إذا كان شعارك يكتب الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Under line</source>
        <translation>تحت السطر</translation>
    </message>
    <message>
        <source>What each document is called in this language. The preview prints in it too. Leave empty for Kelvo’s word.</source>
        <translation>اسم كل مستند بهذه اللغة. تُطبع المعاينة بها أيضًا. اتركه فارغًا لكلمة Kelvo.</translation>
    </message>
    <message>
        <source>e.g. Thank you for your business.</source>
        <translation>مثلًا: شكرًا لتعاملك معنا.</translation>
    </message>
    <message numerus="yes">
        <source>hrs</source>
        <translation>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>ساعات</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sessions</source>
        <translation>
            <numerusform>جلسة</numerusform>
            <numerusform>جلسة</numerusform>
            <numerusform>جلستان</numerusform>
            <numerusform>جلسات</numerusform>
            <numerusform>جلسة</numerusform>
            <numerusform>جلسة</numerusform>
        </translation>
    </message>
    <message>
        <source>· change in Text</source>
        <translation>· يُغيَّر في النص</translation>
    </message>
    <message>
        <source>“Faktur Pajak” is the official tax invoice issued through e-Faktur, and Kelvo never prints that title. Many businesses choose “Invoice” so customers don’t mix the two up.</source>
        <translation>‏«Faktur Pajak» هي الفاتورة الضريبية الرسمية التي تصدر عبر e-Faktur، ولا يطبع Kelvo هذا العنوان أبدًا. تختار شركات كثيرة «Invoice» كي لا يخلط العملاء بين الاثنين.</translation>
    </message>
    <message>
        <source>Cost method: Average, from Investment settings. Oldest first would give a cost of %@ and a gain of %@.</source>
        <translation>طريقة التكلفة: المتوسط، من إعدادات الاستثمار. الأقدم أولًا يعطي تكلفة قدرها %@ وربحًا أو خسارةً قدرها %@.</translation>
    </message>
    <message>
        <source>Cost method: Oldest first, from Investment settings. Average would give a cost of %@ and a gain of %@.</source>
        <translation>طريقة التكلفة: الأقدم أولًا، من إعدادات الاستثمار. المتوسط يعطي تكلفة قدرها %@ وربحًا أو خسارةً قدرها %@.</translation>
    </message>
    <message>
        <source>Differs from the account balance by %@</source>
        <translation>يختلف عن رصيد الحساب بمقدار %@</translation>
    </message>
    <message>
        <source>Holdings</source>
        <translation>الحيازات</translation>
    </message>
    <message>
        <source>Its balance moves only through trades and month-end revaluation on Investments.</source>
        <translation>لا يتغير رصيده إلا من خلال الصفقات وإعادة التقييم في نهاية الشهر في الاستثمارات.</translation>
    </message>
    <message>
        <source>Matches the account balance</source>
        <translation>يطابق رصيد الحساب</translation>
    </message>
    <message>
        <source>Open on Investments</source>
        <translation>فتح في الاستثمارات</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <translation>اختيار أيقونة</translation>
    </message>
    <message>
        <source>No logo yet? Pick an icon and a color. You can upload an image anytime.</source>
        <translation>ليس لديك شعار بعد؟ اختر أيقونة ولونًا. يمكنك رفع صورة في أي وقت.</translation>
    </message>
    <message>
        <source>PNG, JPG or SVG, square works best. Shown in the sidebar, on invoices and on reports. Drop a file here too.</source>
        <translation>‏PNG أو JPG أو SVG، والمربع هو الأفضل. يظهر في الشريط الجانبي وعلى الفواتير والتقارير. يمكنك أيضًا إفلات ملف هنا.</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>رفع صورة</translation>
    </message>
    <message>
        <source>%@ uses cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@: التقييم بالتكلفة افتراضيًا، كما في إعدادات الاستثمار. تبقى التكلفة على ما دفعته حتى البيع.</translation>
    </message>
    <message>
        <source>%@ uses market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@: التقييم بالقيمة السوقية افتراضيًا، كما في إعدادات الاستثمار. يُعاد التقييم نهاية كل شهر.</translation>
    </message>
    <message>
        <source>Boxed, amount in words</source>
        <translation>بإطارات، والمبلغ كتابةً</translation>
    </message>
    <message>
        <source>Brand colour band</source>
        <translation>شريط بلون العلامة</translation>
    </message>
    <message>
        <source>Compact, many lines</source>
        <translation>مضغوط، أسطر كثيرة</translation>
    </message>
    <message>
        <source>Ruled and neutral</source>
        <translation>مسطّر ومحايد</translation>
    </message>
    <message>
        <source>Serif, lots of space</source>
        <translation>خط مذيّل، ومساحة واسعة</translation>
    </message>
    <message>
        <source>%@ is reading the report…</source>
        <translation>يقرأ %@ التقرير…</translation>
    </message>
    <message>
        <source>Analysis [report]</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Chat [report]</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Get a plain-language read of this report</source>
        <translation>احصل على قراءة مبسطة لهذا التقرير</translation>
    </message>
    <message>
        <source>Include in export</source>
        <translation>تضمين في التصدير</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>إعادة الإنشاء</translation>
    </message>
    <message>
        <source>Replaces this analysis, including your edits</source>
        <translation>يستبدل هذا التحليل، بما في ذلك تعديلاتك</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>What changed, what to watch and what to do next. You can edit it, and include it in the PDF.</source>
        <translation>ما الذي تغيّر، وما الذي يجب مراقبته، وما الخطوة التالية. يمكنك تعديله وتضمينه في ملف PDF.</translation>
    </message>
    <message>
        <source>What’s sent</source>
        <translation>ما الذي يُرسَل</translation>
    </message>
    <message>
        <source>Any other MCP app</source>
        <translation>أي تطبيق MCP آخر</translation>
    </message>
    <message>
        <source>Connect an app</source>
        <translation>ربط تطبيق</translation>
    </message>
    <message>
        <source>Connect once: agents reach every workspace in your list, so switching books never needs a reconnect. Each app can have full access, read only, or be off.</source>
        <translation>اربط مرة واحدة: يصل الوكلاء إلى كل مساحة عمل في قائمتك، فلا يحتاج تبديل الدفاتر إلى إعادة ربط. يمكن لكل تطبيق أن يملك وصولًا كاملًا أو قراءة فقط أو أن يكون متوقفًا.</translation>
    </message>
    <message>
        <source>Hidden from agents</source>
        <translation>مخفي عن الوكلاء</translation>
    </message>
    <message>
        <source>Hide setup</source>
        <translation>إخفاء الإعداد</translation>
    </message>
    <message>
        <source>Lines in these accounts show only totals to agents</source>
        <translation>تُظهر بنود هذه الحسابات للوكلاء المجاميع فقط</translation>
    </message>
    <message>
        <source>No app has connected yet. Use “Connect an app”, then ask it something about your books.</source>
        <translation>لم يتصل أي تطبيق بعد. استخدم «ربط تطبيق»، ثم اسأله شيئًا عن دفاترك.</translation>
    </message>
    <message>
        <source>Compare: [report]</source>
        <translation>المقارنة:</translation>
    </message>
    <message>
        <source>Like-for-like dates: a period still running is compared with the same number of days.</source>
        <translation>تواريخ متكافئة: تُقارَن الفترة التي لم تنتهِ بعد بالعدد نفسه من الأيام.</translation>
    </message>
    <message>
        <source>Don’t import</source>
        <translation>لا تُستورد</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>الذمم الدائنة</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>الذمم المدينة</translation>
    </message>
    <message>
        <source>Accrued expenses</source>
        <translation>المصروفات المستحقة</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>مجمع الإهلاك</translation>
    </message>
    <message>
        <source>Bank fees</source>
        <translation>الرسوم المصرفية</translation>
    </message>
    <message>
        <source>Cash on hand</source>
        <translation>النقد في الصندوق</translation>
    </message>
    <message>
        <source>Client work</source>
        <translation>أعمال العملاء</translation>
    </message>
    <message>
        <source>Contractors</source>
        <translation>تكاليف المقاولين من الباطن</translation>
    </message>
    <message>
        <source>Cost of goods sold</source>
        <translation>تكلفة البضاعة المباعة</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>بطاقة الائتمان</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>الأصول المتداولة</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>الخصوم المتداولة</translation>
    </message>
    <message>
        <source>Customer deposits</source>
        <translation>دفعات العملاء المقدمة</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>الإهلاك</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>المعدات</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>معفى</translation>
    </message>
    <message>
        <source>Exempt or zero-rated</source>
        <translation>معفى أو بنسبة صفرية</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>الأصول الثابتة</translation>
    </message>
    <message>
        <source>Foreign exchange gain/loss</source>
        <translation>أرباح/خسائر صرف العملات</translation>
    </message>
    <message>
        <source>Home office</source>
        <translation>المكتب المنزلي</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>المخزون</translation>
    </message>
    <message>
        <source>Learning &amp; books</source>
        <translation>مصروفات التدريب والكتب</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>مصروفات التسويق</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>مصروفات أخرى</translation>
    </message>
    <message>
        <source>Owner’s Equity</source>
        <translation>رأس المال</translation>
    </message>
    <message>
        <source>Owner’s drawings</source>
        <translation>مسحوبات المالك</translation>
    </message>
    <message>
        <source>Payment processing fees</source>
        <translation>رسوم معالجة المدفوعات</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>الرواتب والأجور</translation>
    </message>
    <message>
        <source>Prepaid expenses</source>
        <translation>المصروفات المدفوعة مقدمًا</translation>
    </message>
    <message>
        <source>Product sales</source>
        <translation>مبيعات المنتجات</translation>
    </message>
    <message>
        <source>Professional fees</source>
        <translation>الأتعاب المهنية</translation>
    </message>
    <message>
        <source>Rent &amp; office</source>
        <translation>الإيجار والمكتب</translation>
    </message>
    <message>
        <source>Rent &amp; storage</source>
        <translation>الإيجار والتخزين</translation>
    </message>
    <message>
        <source>Retained Earnings</source>
        <translation>الأرباح المحتجزة</translation>
    </message>
    <message>
        <source>Sales tax payable</source>
        <translation>ضريبة المبيعات المستحقة</translation>
    </message>
    <message>
        <source>Shipping &amp; fulfilment</source>
        <translation>الشحن والتوصيل</translation>
    </message>
    <message>
        <source>Shipping charged</source>
        <translation>رسوم الشحن المحصلة</translation>
    </message>
    <message>
        <source>Software &amp; subscriptions</source>
        <translation>البرمجيات والاشتراكات</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>مصروفات السفر</translation>
    </message>
    <message>
        <source>VAT on purchases</source>
        <translation>ضريبة القيمة المضافة على المشتريات</translation>
    </message>
    <message>
        <source>VAT on sales</source>
        <translation>ضريبة القيمة المضافة على المبيعات</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>ضريبة القيمة المضافة المستحقة</translation>
    </message>
    <message>
        <source>%@ has credit notes. Void them first.</source>
        <translation>على %@ إشعارات دائنة. ألغها أولًا.</translation>
    </message>
    <message>
        <source>%@ has payments. Credit it instead, or remove its payments first.</source>
        <translation>على %@ دفعات. أصدر إشعارًا دائنًا له بدلًا من ذلك، أو أزل دفعاته أولًا.</translation>
    </message>
    <message>
        <source>%@ is issued, so it can’t be changed. Void it and draft a new one.</source>
        <translation>%@ صادر، لذا لا يمكن تغييره. ألغه وصُغ واحدًا جديدًا.</translation>
    </message>
    <message>
        <source>%@ is posted. Move it to another account or void it and record a new one; you can also edit it in Transactions.</source>
        <translation>%@ مُرحَّل. انقله إلى حساب آخر أو ألغه وسجّل قيدًا جديدًا؛ ويمكنك أيضًا تعديله في المعاملات.</translation>
    </message>
    <message>
        <source>%@ is turned off for these books. You can turn it on in Settings → AI agents.</source>
        <translation>%@ متوقف لهذه الدفاتر. يمكنك تشغيله من الإعدادات ← وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>%@ isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.</source>
        <translation>لا يُسمح لـ %@ بتغيير هذا الجزء من الدفاتر. يمكنك السماح بذلك من الإعدادات ← وكلاء الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>%@ isn’t issued. Delete the draft instead.</source>
        <translation>%@ لم يصدر بعد. احذف المسودة بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>إرفاق ملف</translation>
    </message>
    <message>
        <source>Create a workspace</source>
        <translation>إنشاء مساحة عمل</translation>
    </message>
    <message>
        <source>Credit an invoice or bill</source>
        <translation>إصدار إشعار دائن لفاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>Delete a brand</source>
        <translation>حذف علامة تجارية</translation>
    </message>
    <message>
        <source>Delete a draft entry</source>
        <translation>حذف قيد مسودة</translation>
    </message>
    <message>
        <source>Delete a draft invoice or bill</source>
        <translation>حذف مسودة فاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>Draft a journal entry</source>
        <translation>صياغة قيد يومية</translation>
    </message>
    <message>
        <source>Draft an invoice or bill</source>
        <translation>صياغة فاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>Edit a draft entry</source>
        <translation>تعديل قيد مسودة</translation>
    </message>
    <message>
        <source>Edit a draft invoice or bill</source>
        <translation>تعديل مسودة فاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>تصدير ملف PDF</translation>
    </message>
    <message>
        <source>File a tax return</source>
        <translation>تقديم إقرار ضريبي</translation>
    </message>
    <message>
        <source>Invoice a sale</source>
        <translation>إصدار فاتورة لعملية بيع</translation>
    </message>
    <message>
        <source>Issue an invoice or bill</source>
        <translation>إصدار فاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>List accounts</source>
        <translation>عرض الحسابات</translation>
    </message>
    <message>
        <source>List brands</source>
        <translation>عرض العلامات التجارية</translation>
    </message>
    <message>
        <source>List contacts</source>
        <translation>عرض جهات الاتصال</translation>
    </message>
    <message>
        <source>List holdings</source>
        <translation>عرض الحيازات</translation>
    </message>
    <message>
        <source>List import rules</source>
        <translation>عرض قواعد الاستيراد</translation>
    </message>
    <message>
        <source>List invoices and bills</source>
        <translation>عرض الفواتير وفواتير الموردين</translation>
    </message>
    <message>
        <source>List recent changes</source>
        <translation>عرض التغييرات الأخيرة</translation>
    </message>
    <message>
        <source>List recurring items</source>
        <translation>عرض البنود المتكررة</translation>
    </message>
    <message>
        <source>List requests</source>
        <translation>عرض الطلبات</translation>
    </message>
    <message>
        <source>List what’s coming up</source>
        <translation>عرض ما هو قادم</translation>
    </message>
    <message>
        <source>List workspaces</source>
        <translation>عرض مساحات العمل</translation>
    </message>
    <message>
        <source>The tool’s reason, in English:</source>
        <translation>السبب كما كتبته الأداة بالإنجليزية:</translation>
    </message>
    <message>
        <source>Pay a tax return</source>
        <translation>سداد إقرار ضريبي</translation>
    </message>
    <message>
        <source>Post an entry</source>
        <translation>ترحيل قيد</translation>
    </message>
    <message>
        <source>Propose a setup</source>
        <translation>اقتراح إعداد</translation>
    </message>
    <message>
        <source>Read a reconciliation</source>
        <translation>قراءة تسوية</translation>
    </message>
    <message>
        <source>Read an account’s ledger</source>
        <translation>قراءة دفتر حساب</translation>
    </message>
    <message>
        <source>Read goals and budgets</source>
        <translation>قراءة الأهداف والميزانيات</translation>
    </message>
    <message>
        <source>Read tax returns</source>
        <translation>قراءة الإقرارات الضريبية</translation>
    </message>
    <message>
        <source>Read the setup</source>
        <translation>قراءة الإعداد</translation>
    </message>
    <message>
        <source>Read the tax summary</source>
        <translation>قراءة ملخص الضريبة</translation>
    </message>
    <message>
        <source>Recategorize an entry</source>
        <translation>إعادة تصنيف قيد</translation>
    </message>
    <message>
        <source>Reconcile an account</source>
        <translation>تسوية حساب</translation>
    </message>
    <message>
        <source>Record a payment</source>
        <translation>تسجيل دفعة</translation>
    </message>
    <message>
        <source>Record a refund</source>
        <translation>تسجيل استرداد</translation>
    </message>
    <message>
        <source>Record a trade</source>
        <translation>تسجيل صفقة</translation>
    </message>
    <message>
        <source>Record journal entries</source>
        <translation>تسجيل قيود يومية</translation>
    </message>
    <message>
        <source>Record transactions</source>
        <translation>تسجيل المعاملات</translation>
    </message>
    <message>
        <source>Remove a payment</source>
        <translation>إزالة دفعة</translation>
    </message>
    <message>
        <source>Rename a holding</source>
        <translation>إعادة تسمية حيازة</translation>
    </message>
    <message>
        <source>Rename an account group</source>
        <translation>إعادة تسمية مجموعة حسابات</translation>
    </message>
    <message>
        <source>Revalue holdings</source>
        <translation>إعادة تقييم الحيازات</translation>
    </message>
    <message>
        <source>Run a report</source>
        <translation>تشغيل تقرير</translation>
    </message>
    <message>
        <source>Save a brand</source>
        <translation>حفظ علامة تجارية</translation>
    </message>
    <message>
        <source>Save a budget</source>
        <translation>حفظ ميزانية</translation>
    </message>
    <message>
        <source>Save a contact</source>
        <translation>حفظ جهة اتصال</translation>
    </message>
    <message>
        <source>Save a goal</source>
        <translation>حفظ هدف</translation>
    </message>
    <message>
        <source>Save a holding</source>
        <translation>حفظ حيازة</translation>
    </message>
    <message>
        <source>Save a recurring item</source>
        <translation>حفظ بند متكرر</translation>
    </message>
    <message>
        <source>Save a scenario</source>
        <translation>حفظ سيناريو</translation>
    </message>
    <message>
        <source>Save an account</source>
        <translation>حفظ حساب</translation>
    </message>
    <message>
        <source>Save an import rule</source>
        <translation>حفظ قاعدة استيراد</translation>
    </message>
    <message>
        <source>Search entries</source>
        <translation>البحث في القيود</translation>
    </message>
    <message>
        <source>Set an exchange rate</source>
        <translation>تعيين سعر صرف</translation>
    </message>
    <message>
        <source>Set prices</source>
        <translation>تعيين الأسعار</translation>
    </message>
    <message>
        <source>That change is no longer waiting.</source>
        <translation>لم يعد هذا التغيير في الانتظار.</translation>
    </message>
    <message>
        <source>The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let it make this change.</source>
        <translation>المحادثة في وضع السؤال فقط، لذا يمكنها قراءة الدفاتر دون تغييرها. بدّل الوضع لتسمح لها بإجراء هذا التغيير.</translation>
    </message>
    <message>
        <source>The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it again.</source>
        <translation>تعذّرت قراءة الطلب المحفوظ لهذا التغيير، لذا لم يُنفَّذ. ارفضه واطلبه من جديد.</translation>
    </message>
    <message>
        <source>There’s no %@ exchange rate. Add one in Settings → Currencies.</source>
        <translation>لا يوجد سعر صرف لـ %@. أضف سعرًا من الإعدادات ← العملات.</translation>
    </message>
    <message>
        <source>Update a quote</source>
        <translation>تحديث عرض سعر</translation>
    </message>
    <message>
        <source>Update the setup</source>
        <translation>تحديث الإعداد</translation>
    </message>
    <message>
        <source>Void an entry</source>
        <translation>إلغاء قيد</translation>
    </message>
    <message>
        <source>Void an invoice or bill</source>
        <translation>إلغاء فاتورة أو فاتورة مورد</translation>
    </message>
    <message>
        <source>Workspace file · %@</source>
        <translation>ملف مساحة العمل · %@</translation>
    </message>
    <message>
        <source>%@m %@s</source>
        <translation>%@د %@ث</translation>
    </message>
    <message>
        <source>%@s</source>
        <translation>%@ث</translation>
    </message>
    <message>
        <source>Issue %@</source>
        <translation>إصدار %@</translation>
    </message>
    <message>
        <source>Make a paid invoice for %@ and void the sale</source>
        <translation>إنشاء فاتورة مدفوعة لـ %@ وإلغاء البيع</translation>
    </message>
    <message>
        <source>Post %@</source>
        <translation>ترحيل %@</translation>
    </message>
    <message>
        <source>Record the payment of %@ in full</source>
        <translation>تسجيل دفع %@ بالكامل</translation>
    </message>
    <message>
        <source>Save the contact “%@”</source>
        <translation>حفظ جهة الاتصال «%@»</translation>
    </message>
    <message>
        <source>Void %@</source>
        <translation>إلغاء %@</translation>
    </message>
    <message>
        <source>Add the brand “%@”</source>
        <translation>إضافة العلامة التجارية «%@»</translation>
    </message>
    <message>
        <source>Add the holding “%@”</source>
        <translation>إضافة الحيازة «%@»</translation>
    </message>
    <message>
        <source>Budget %@ a month for %@</source>
        <translation>تخصيص ميزانية %@ شهريًا لـ %@</translation>
    </message>
    <message>
        <source>Buy %@ %@ at %@</source>
        <translation>شراء %@ من %@ بسعر %@</translation>
    </message>
    <message>
        <source>Change draft %@</source>
        <translation>تعديل المسودة %@</translation>
    </message>
    <message>
        <source>Change the brand “%@”</source>
        <translation>تعديل العلامة التجارية «%@»</translation>
    </message>
    <message>
        <source>Change the holding “%@”</source>
        <translation>تعديل الحيازة «%@»</translation>
    </message>
    <message>
        <source>Delete draft %@</source>
        <translation>حذف المسودة %@</translation>
    </message>
    <message>
        <source>Delete the brand “%@”</source>
        <translation>حذف العلامة التجارية «%@»</translation>
    </message>
    <message>
        <source>Import rule: “%@” goes to %@</source>
        <translation>قاعدة استيراد: «%@» يُسجَّل في %@</translation>
    </message>
    <message>
        <source>Import trades from %@</source>
        <translation>استيراد الصفقات من %@</translation>
    </message>
    <message>
        <source>Mark quote %@ declined</source>
        <translation>تعليم عرض السعر %@ كمرفوض</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed with nothing to pay</source>
        <translation>تعليم إقرار %@ عن الفترة من %@ كمُقدَّم دون مبلغ مستحق</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, not paid yet</source>
        <translation>تعليم إقرار %@ عن الفترة من %@ كمُقدَّم، لم يُدفع بعد</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, paid by %@</source>
        <translation>تعليم إقرار %@ عن الفترة من %@ كمُقدَّم، مدفوع بالقيد %@</translation>
    </message>
    <message>
        <source>Move %@ from %@ to %@</source>
        <translation>نقل %@ من %@ إلى %@</translation>
    </message>
    <message>
        <source>Pay the %@ return from %@ from %@</source>
        <translation>دفع إقرار %@ عن الفترة من %@ خصمًا من %@</translation>
    </message>
    <message>
        <source>Pay %@ on the %@ return from %@ from %@</source>
        <translation>دفع %@ على إقرار %@ عن الفترة من %@ خصمًا من %@</translation>
    </message>
    <message>
        <source>Record a fee of %@ on %@</source>
        <translation>تسجيل رسوم بقيمة %@ على %@</translation>
    </message>
    <message>
        <source>Record a payment of %@ on %@</source>
        <translation>تسجيل دفعة بقيمة %@ على %@</translation>
    </message>
    <message>
        <source>Record a refund of %@ on %@</source>
        <translation>تسجيل استرداد بقيمة %@ على %@</translation>
    </message>
    <message>
        <source>Record income of %@ from %@</source>
        <translation>تسجيل دخل بقيمة %@ من %@</translation>
    </message>
    <message>
        <source>Record the refund due on %@</source>
        <translation>تسجيل الاسترداد المستحق على %@</translation>
    </message>
    <message>
        <source>Remove a payment from %@</source>
        <translation>إزالة دفعة من %@</translation>
    </message>
    <message>
        <source>Remove the goal “%@”</source>
        <translation>إزالة الهدف «%@»</translation>
    </message>
    <message>
        <source>Remove the import rule “%@”</source>
        <translation>إزالة قاعدة الاستيراد «%@»</translation>
    </message>
    <message>
        <source>Remove the name “%@”</source>
        <translation>إزالة الاسم «%@»</translation>
    </message>
    <message>
        <source>Rename “%@” to “%@”</source>
        <translation>إعادة تسمية «%@» إلى «%@»</translation>
    </message>
    <message>
        <source>Reopen quote %@</source>
        <translation>إعادة فتح عرض السعر %@</translation>
    </message>
    <message>
        <source>Revalue investments at %@ prices</source>
        <translation>إعادة تقييم الاستثمارات بأسعار %@</translation>
    </message>
    <message>
        <source>Revalue investments at today’s prices</source>
        <translation>إعادة تقييم الاستثمارات بأسعار اليوم</translation>
    </message>
    <message>
        <source>Save the goal “%@”</source>
        <translation>حفظ الهدف «%@»</translation>
    </message>
    <message>
        <source>Save the recurring item “%@”</source>
        <translation>حفظ العنصر المتكرر «%@»</translation>
    </message>
    <message>
        <source>Save the scenario “%@”</source>
        <translation>حفظ السيناريو «%@»</translation>
    </message>
    <message>
        <source>Sell %@ %@ at %@</source>
        <translation>بيع %@ من %@ بسعر %@</translation>
    </message>
    <message numerus="yes">
        <source>Set prices for %@ holdings</source>
        <translation>
            <numerusform>تعيين أسعار %@ حيازة</numerusform>
            <numerusform>تعيين سعر حيازة واحدة</numerusform>
            <numerusform>تعيين أسعار حيازتين</numerusform>
            <numerusform>تعيين أسعار %@ حيازات</numerusform>
            <numerusform>تعيين أسعار %@ حيازةً</numerusform>
            <numerusform>تعيين أسعار %@ حيازة</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ on %@</source>
        <translation>تعيين سعر صرف %@ إلى %@ لكل %@ في %@</translation>
    </message>
    <message>
        <source>Turn quote %@ into an invoice</source>
        <translation>تحويل عرض السعر %@ إلى فاتورة</translation>
    </message>
    <message>
        <source>A backup was just made. Wait a moment and try again.</source>
        <translation>أُنشئت نسخة احتياطية للتو. انتظر لحظة ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Couldn’t save your changes. They’re kept here until a save works.</source>
        <translation>تعذّر حفظ تغييراتك. تبقى محفوظة هنا حتى ينجح الحفظ.</translation>
    </message>
    <message>
        <source>Import trades from a CSV file</source>
        <translation>استيراد الصفقات من ملف CSV</translation>
    </message>
    <message>
        <source>Nothing used yet this month. Each provider and app you chat with shows here with its messages and costs.</source>
        <translation>لم يُستخدم شيء بعد هذا الشهر. يظهر هنا كل مزوّد وتطبيق تحادثه مع رسائله وتكاليفه.</translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ today</source>
        <translation>تعيين سعر صرف %@ إلى %@ لكل %@ اليوم</translation>
    </message>
    <message>
        <source>The service couldn’t be reached. Check the base URL and this computer’s internet connection, then try again.</source>
        <translation>تعذّر الوصول إلى الخدمة. تحقّق من عنوان URL الأساسي ومن اتصال هذا الحاسوب بالإنترنت، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Bank code</source>
        <translation>رمز البنك</translation>
    </message>
    <message>
        <source>Branch code</source>
        <translation>رمز الفرع</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@</source>
        <translation>مدين %@ · دائن %@</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@, %@</source>
        <translation>مدين %@ · دائن %@، %@</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>رقم التوجيه</translation>
    </message>
    <message>
        <source>Sort code</source>
        <translation>رمز الفرز</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>تكلفة المبيعات</translation>
    </message>
    <message>
        <source>Long-term liabilities</source>
        <translation>الخصوم طويلة الأجل</translation>
    </message>
    <message>
        <source>Operating income</source>
        <translation>الإيرادات التشغيلية</translation>
    </message>
    <message>
        <source>Other assets</source>
        <translation>أصول أخرى</translation>
    </message>
    <message>
        <source>%@ has entries, so it can be archived but not deleted.</source>
        <translation>للحساب %@ قيود، لذا يمكن أرشفته لكن لا يمكن حذفه.</translation>
    </message>
    <message>
        <source>%@ is posted. Posted entries can’t be edited or deleted.</source>
        <translation>القيد %@ مرحَّل. لا يمكن تعديل القيود المرحَّلة أو حذفها.</translation>
    </message>
    <message>
        <source>Account code %@ is already used.</source>
        <translation>رمز الحساب %@ مستخدم بالفعل.</translation>
    </message>
    <message>
        <source>%@ can’t be the payables account bills post to.</source>
        <translation>لا يمكن أن يكون %@ حساب الدائنين الذي تُرحَّل إليه فواتير الموردين.</translation>
    </message>
    <message>
        <source>%@ can’t be the receivables account invoices post to.</source>
        <translation>لا يمكن أن يكون %@ حساب المدينين الذي تُرحَّل إليه الفواتير.</translation>
    </message>
    <message>
        <source>%@ can’t be where exchange gains and losses are booked.</source>
        <translation>لا يمكن أن يكون %@ الحساب الذي تُقيَّد فيه أرباح وخسائر الصرف.</translation>
    </message>
    <message>
        <source>%@ can’t be your only bank account.</source>
        <translation>لا يمكن أن يكون %@ حسابك المصرفي الوحيد.</translation>
    </message>
    <message>
        <source>%@ is the payables account bills post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ هو حساب الدائنين الذي تُرحَّل إليه فواتير الموردين، لذا لا يمكن حذفه أو أرشفته أو تغيير نوعه. اختر حسابًا آخر لهذه المهمة في نموذج حسابه أولًا.</translation>
    </message>
    <message>
        <source>%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ هو حساب المدينين الذي تُرحَّل إليه الفواتير، لذا لا يمكن حذفه أو أرشفته أو تغيير نوعه. اختر حسابًا آخر لهذه المهمة في نموذج حسابه أولًا.</translation>
    </message>
    <message>
        <source>%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ هو الحساب الذي تُقيَّد فيه أرباح وخسائر الصرف، لذا لا يمكن حذفه أو أرشفته أو تغيير نوعه. اختر حسابًا آخر لهذه المهمة في نموذج حسابه أولًا.</translation>
    </message>
    <message>
        <source>%@ is your only bank account, so it can’t be deleted, archived or changed to another type. Add another bank account first.</source>
        <translation>%@ هو حسابك المصرفي الوحيد، لذا لا يمكن حذفه أو أرشفته أو تغيير نوعه. أضف حسابًا مصرفيًا آخر أولًا.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ price is %1$ld days old</source>
        <translation>
            <numerusform>سعر %2$@ عمره %1$ld يوم</numerusform>
            <numerusform>سعر %2$@ عمره يوم واحد</numerusform>
            <numerusform>سعر %2$@ عمره يومان</numerusform>
            <numerusform>سعر %2$@ عمره %1$ld أيام</numerusform>
            <numerusform>سعر %2$@ عمره %1$ld يومًا</numerusform>
            <numerusform>سعر %2$@ عمره %1$ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries against the statement</source>
        <translation>
            <numerusform>حدّد %2$@ %1$ld قيد وفق كشف الحساب</numerusform>
            <numerusform>حدّد %2$@ قيدًا واحدًا وفق كشف الحساب</numerusform>
            <numerusform>حدّد %2$@ قيدين وفق كشف الحساب</numerusform>
            <numerusform>حدّد %2$@ عدد %1$ld قيود وفق كشف الحساب</numerusform>
            <numerusform>حدّد %2$@ %1$ld قيدًا وفق كشف الحساب</numerusform>
            <numerusform>حدّد %2$@ %1$ld قيد وفق كشف الحساب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries that match %3$@</source>
        <translation>
            <numerusform>حدّد %2$@ %1$ld قيد يطابق %3$@</numerusform>
            <numerusform>حدّد %2$@ قيدًا واحدًا يطابق %3$@</numerusform>
            <numerusform>حدّد %2$@ قيدين يطابقان %3$@</numerusform>
            <numerusform>حدّد %2$@ عدد %1$ld قيود تطابق %3$@</numerusform>
            <numerusform>حدّد %2$@ %1$ld قيدًا تطابق %3$@</numerusform>
            <numerusform>حدّد %2$@ %1$ld قيد تطابق %3$@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Due %2$@ · %1$ld days late</source>
        <translation>
            <numerusform>مستحق %2$@ · متأخر %1$ld يوم</numerusform>
            <numerusform>مستحق %2$@ · متأخر يومًا واحدًا</numerusform>
            <numerusform>مستحق %2$@ · متأخر يومين</numerusform>
            <numerusform>مستحق %2$@ · متأخر %1$ld أيام</numerusform>
            <numerusform>مستحق %2$@ · متأخر %1$ld يومًا</numerusform>
            <numerusform>مستحق %2$@ · متأخر %1$ld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reached on %2$@, %1$ld days before the deadline. It has stayed there since.</source>
        <translation>
            <numerusform>تحقق في %2$@، قبل الموعد النهائي بـ %1$ld يوم. وبقي كذلك منذ ذلك الحين.</numerusform>
            <numerusform>تحقق في %2$@، قبل الموعد النهائي بيوم واحد. وبقي كذلك منذ ذلك الحين.</numerusform>
            <numerusform>تحقق في %2$@، قبل الموعد النهائي بيومين. وبقي كذلك منذ ذلك الحين.</numerusform>
            <numerusform>تحقق في %2$@، قبل الموعد النهائي بـ %1$ld أيام. وبقي كذلك منذ ذلك الحين.</numerusform>
            <numerusform>تحقق في %2$@، قبل الموعد النهائي بـ %1$ld يومًا. وبقي كذلك منذ ذلك الحين.</numerusform>
            <numerusform>تحقق في %2$@، قبل الموعد النهائي بـ %1$ld يوم. وبقي كذلك منذ ذلك الحين.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use %2$@ · reads %1$ld rows</source>
        <translation>
            <numerusform>استخدم %2$@ · يقرأ %1$ld صف</numerusform>
            <numerusform>استخدم %2$@ · يقرأ صفًا واحدًا</numerusform>
            <numerusform>استخدم %2$@ · يقرأ صفين</numerusform>
            <numerusform>استخدم %2$@ · يقرأ %1$ld صفوف</numerusform>
            <numerusform>استخدم %2$@ · يقرأ %1$ld صفًا</numerusform>
            <numerusform>استخدم %2$@ · يقرأ %1$ld صف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your saved choices for %2$@ read 0 of %1$ld rows</source>
        <translation>
            <numerusform>تقرأ اختياراتك المحفوظة لـ %2$@ ٠ من %1$ld صف</numerusform>
            <numerusform>تقرأ اختياراتك المحفوظة لـ %2$@ ٠ من صف واحد</numerusform>
            <numerusform>تقرأ اختياراتك المحفوظة لـ %2$@ ٠ من صفين</numerusform>
            <numerusform>تقرأ اختياراتك المحفوظة لـ %2$@ ٠ من %1$ld صفوف</numerusform>
            <numerusform>تقرأ اختياراتك المحفوظة لـ %2$@ ٠ من %1$ld صفًا</numerusform>
            <numerusform>تقرأ اختياراتك المحفوظة لـ %2$@ ٠ من %1$ld صف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%2$@” is already used by %1$ld holdings: the two become one.</source>
        <translation>
            <numerusform>«%2$@» مستخدم بالفعل في %1$ld حيازة: يصبح الاثنان واحدًا.</numerusform>
            <numerusform>«%2$@» مستخدم بالفعل في حيازة واحدة: يصبح الاثنان واحدًا.</numerusform>
            <numerusform>«%2$@» مستخدم بالفعل في حيازتين: يصبح الاثنان واحدًا.</numerusform>
            <numerusform>«%2$@» مستخدم بالفعل في %1$ld حيازات: يصبح الاثنان واحدًا.</numerusform>
            <numerusform>«%2$@» مستخدم بالفعل في %1$ld حيازةً: يصبح الاثنان واحدًا.</numerusform>
            <numerusform>«%2$@» مستخدم بالفعل في %1$ld حيازة: يصبح الاثنان واحدًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offset account</source>
        <translation>الحساب المقابل</translation>
    </message>
    <message>
        <source>%ld pt</source>
        <translation>%ld نقطة</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in %@, and Kelvo adds the rest.</source>
        <translation>تحقّق من عنوان URL الأساسي. ينتهي عادةً بـ %@، ويضيف Kelvo الباقي.</translation>
    </message>
    <message>
        <source>Kelvo adds %@ and %@ to it.</source>
        <translation>يضيف Kelvo إليه %@ و%@.</translation>
    </message>
    <message numerus="yes">
        <source>days [terms]</source>
        <translation>
            <numerusform>يوم</numerusform>
            <numerusform>يوم</numerusform>
            <numerusform>يومين</numerusform>
            <numerusform>أيام</numerusform>
            <numerusform>يومًا</numerusform>
            <numerusform>يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld contacts</source>
        <translation>
            <numerusform>%2$ld من %1$ld جهة اتصال</numerusform>
            <numerusform>%2$ld من جهة اتصال واحدة</numerusform>
            <numerusform>%2$ld من جهتي اتصال</numerusform>
            <numerusform>%2$ld من %1$ld جهات اتصال</numerusform>
            <numerusform>%2$ld من %1$ld جهة اتصال</numerusform>
            <numerusform>%2$ld من %1$ld جهة اتصال</numerusform>
        </translation>
    </message>
    <message>
        <source>Void [void button]</source>
        <translation>إبطال</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ coins</source>
        <translation>
            <numerusform>%2$@ عملة</numerusform>
            <numerusform>%2$@ عملة</numerusform>
            <numerusform>%2$@ عملة</numerusform>
            <numerusform>%2$@ عملات</numerusform>
            <numerusform>%2$@ عملةً</numerusform>
            <numerusform>%2$@ عملة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ oz</source>
        <translation>
            <numerusform>%2$@ أونصة</numerusform>
            <numerusform>%2$@ أونصة</numerusform>
            <numerusform>%2$@ أونصة</numerusform>
            <numerusform>%2$@ أونصات</numerusform>
            <numerusform>%2$@ أونصةً</numerusform>
            <numerusform>%2$@ أونصة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ properties</source>
        <translation>
            <numerusform>%2$@ عقار</numerusform>
            <numerusform>%2$@ عقار</numerusform>
            <numerusform>%2$@ عقار</numerusform>
            <numerusform>%2$@ عقارات</numerusform>
            <numerusform>%2$@ عقارًا</numerusform>
            <numerusform>%2$@ عقار</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ shares</source>
        <translation>
            <numerusform>%2$@ سهم</numerusform>
            <numerusform>%2$@ سهم</numerusform>
            <numerusform>%2$@ سهم</numerusform>
            <numerusform>%2$@ أسهم</numerusform>
            <numerusform>%2$@ سهمًا</numerusform>
            <numerusform>%2$@ سهم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ units</source>
        <translation>
            <numerusform>%2$@ وحدة</numerusform>
            <numerusform>%2$@ وحدة</numerusform>
            <numerusform>%2$@ وحدة</numerusform>
            <numerusform>%2$@ وحدات</numerusform>
            <numerusform>%2$@ وحدةً</numerusform>
            <numerusform>%2$@ وحدة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ldM</source>
        <translation>
            <numerusform>%ld شهر</numerusform>
            <numerusform>شهر</numerusform>
            <numerusform>شهران</numerusform>
            <numerusform>%ld أشهر</numerusform>
            <numerusform>%ld شهرًا</numerusform>
            <numerusform>%ld شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days [unit]</source>
        <translation>
            <numerusform>يوم</numerusform>
            <numerusform>يوم</numerusform>
            <numerusform>يوم</numerusform>
            <numerusform>أيام</numerusform>
            <numerusform>يومًا</numerusform>
            <numerusform>يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>months [unit]</source>
        <translation>
            <numerusform>شهر</numerusform>
            <numerusform>شهر</numerusform>
            <numerusform>شهر</numerusform>
            <numerusform>أشهر</numerusform>
            <numerusform>شهرًا</numerusform>
            <numerusform>شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>weeks [unit]</source>
        <translation>
            <numerusform>أسبوع</numerusform>
            <numerusform>أسبوع</numerusform>
            <numerusform>أسبوع</numerusform>
            <numerusform>أسابيع</numerusform>
            <numerusform>أسبوعًا</numerusform>
            <numerusform>أسبوع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>years [unit]</source>
        <translation>
            <numerusform>سنة</numerusform>
            <numerusform>سنة</numerusform>
            <numerusform>سنة</numerusform>
            <numerusform>سنوات</numerusform>
            <numerusform>سنةً</numerusform>
            <numerusform>سنة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… last %2$@ · %1$ld runs</source>
        <translation>
            <numerusform>… الأخير %2$@ · %1$ld تشغيل</numerusform>
            <numerusform>… الأخير %2$@ · تشغيل واحد</numerusform>
            <numerusform>… الأخير %2$@ · تشغيلان</numerusform>
            <numerusform>… الأخير %2$@ · %1$ld تشغيلات</numerusform>
            <numerusform>… الأخير %2$@ · %1$ld تشغيلًا</numerusform>
            <numerusform>… الأخير %2$@ · %1$ld تشغيل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld changes on</source>
        <translation>
            <numerusform>%2$ld من %1$ld تغيير مفعّل</numerusform>
            <numerusform>%2$ld من تغيير واحد مفعّل</numerusform>
            <numerusform>%2$ld من تغييرين مفعّلة</numerusform>
            <numerusform>%2$ld من %1$ld تغييرات مفعّلة</numerusform>
            <numerusform>%2$ld من %1$ld تغييرًا مفعّلة</numerusform>
            <numerusform>%2$ld من %1$ld تغيير مفعّلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %2$ld due from %1$ld items</source>
        <translation>
            <numerusform>إنشاء %2$ld مستحقة من %1$ld عنصر</numerusform>
            <numerusform>إنشاء %2$ld مستحقة من عنصر واحد</numerusform>
            <numerusform>إنشاء %2$ld مستحقة من عنصرين</numerusform>
            <numerusform>إنشاء %2$ld مستحقة من %1$ld عناصر</numerusform>
            <numerusform>إنشاء %2$ld مستحقة من %1$ld عنصرًا</numerusform>
            <numerusform>إنشاء %2$ld مستحقة من %1$ld عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Split · %@ %@</source>
        <translation>مقسَّم · %@ %@</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in %@, or post an adjustment in an open month.</source>
        <translation>الدفاتر مُقفلة حتى %@. لا يمكن تغيير هذه الأسطر. لتصحيح أحدها، أعد فتح الفترة في %@، أو رحّل تسوية في شهر مفتوح.</translation>
    </message>
    <message>
        <source>Fiscal year %@ · %@</source>
        <translation>السنة المالية %@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld accounts match · %3$ld hidden</source>
        <translation>
            <numerusform>%2$ld من %1$ld حساب تطابق · %3$ld مخفية</numerusform>
            <numerusform>%2$ld من حساب واحد يطابق · %3$ld مخفية</numerusform>
            <numerusform>%2$ld من حسابين تطابق · %3$ld مخفية</numerusform>
            <numerusform>%2$ld من %1$ld حسابات تطابق · %3$ld مخفية</numerusform>
            <numerusform>%2$ld من %1$ld حسابًا تطابق · %3$ld مخفية</numerusform>
            <numerusform>%2$ld من %1$ld حساب تطابق · %3$ld مخفية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries</source>
        <translation>
            <numerusform>%2$ld من %1$ld قيد</numerusform>
            <numerusform>%2$ld من قيد واحد</numerusform>
            <numerusform>%2$ld من قيدين</numerusform>
            <numerusform>%2$ld من %1$ld قيود</numerusform>
            <numerusform>%2$ld من %1$ld قيدًا</numerusform>
            <numerusform>%2$ld من %1$ld قيد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld lines match “%3$@”</source>
        <translation>
            <numerusform>%2$ld من %1$ld سطر تطابق «%3$@»</numerusform>
            <numerusform>%2$ld من سطر واحد يطابق «%3$@»</numerusform>
            <numerusform>%2$ld من سطرين تطابق «%3$@»</numerusform>
            <numerusform>%2$ld من %1$ld أسطر تطابق «%3$@»</numerusform>
            <numerusform>%2$ld من %1$ld سطرًا تطابق «%3$@»</numerusform>
            <numerusform>%2$ld من %1$ld سطر تطابق «%3$@»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ only holds %1$ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>لا تحتوي %2$@ إلا على %1$ld قيد ملغى. لا تُحتسب في الأرصدة وتبقى ظاهرة مشطوبةً في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>لا تحتوي %2$@ إلا على قيد واحد ملغى. لا يُحتسب في الأرصدة ويبقى ظاهرًا مشطوبًا في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>لا تحتوي %2$@ إلا على قيدين ملغيين. لا يُحتسبان في الأرصدة ويبقيان ظاهرين مشطوبين في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>لا تحتوي %2$@ إلا على %1$ld قيود ملغاة. لا تُحتسب في الأرصدة وتبقى ظاهرة مشطوبةً في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>لا تحتوي %2$@ إلا على %1$ld قيدًا ملغى. لا تُحتسب في الأرصدة وتبقى ظاهرة مشطوبةً في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>لا تحتوي %2$@ إلا على %1$ld قيد ملغى. لا تُحتسب في الأرصدة وتبقى ظاهرة مشطوبةً في المعاملات (إظهار الملغاة).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ is waiting for you: %1$ld changes</source>
        <translation>
            <numerusform>%2$@ في انتظارك: %1$ld تغيير</numerusform>
            <numerusform>%2$@ في انتظارك: تغيير واحد</numerusform>
            <numerusform>%2$@ في انتظارك: تغييران</numerusform>
            <numerusform>%2$@ في انتظارك: %1$ld تغييرات</numerusform>
            <numerusform>%2$@ في انتظارك: %1$ld تغييرًا</numerusform>
            <numerusform>%2$@ في انتظارك: %1$ld تغيير</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ made %1$ld changes</source>
        <translation>
            <numerusform>أجرى %2$@ %1$ld تغيير</numerusform>
            <numerusform>أجرى %2$@ تغييرًا واحدًا</numerusform>
            <numerusform>أجرى %2$@ تغييرين</numerusform>
            <numerusform>أجرى %2$@ %1$ld تغييرات</numerusform>
            <numerusform>أجرى %2$@ %1$ld تغييرًا</numerusform>
            <numerusform>أجرى %2$@ %1$ld تغيير</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ per %@ [rate]</source>
        <translation>%@ لكل %@</translation>
    </message>
    <message>
        <source>Spending on one account</source>
        <translation>الإنفاق على حساب واحد</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>«%@»</translation>
    </message>
    <message>
        <source>Cash and bank</source>
        <translation>النقد والبنوك</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>بطاقات الائتمان</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more</source>
        <translation>
            <numerusform>+%ld عنصر آخر</numerusform>
            <numerusform>+عنصر آخر</numerusform>
            <numerusform>+عنصران آخران</numerusform>
            <numerusform>+%ld عناصر أخرى</numerusform>
            <numerusform>+%ld عنصرًا آخر</numerusform>
            <numerusform>+%ld عنصر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>The invoice for %@ is ready as a draft</source>
        <translation>فاتورة %@ جاهزة كمسودة</translation>
    </message>
    <message>
        <source>The invoice is ready as a draft</source>
        <translation>الفاتورة جاهزة كمسودة</translation>
    </message>
    <message>
        <source>Accepted · became a draft invoice</source>
        <translation>مقبول · أصبح مسودة فاتورة</translation>
    </message>
    <message>
        <source>turned into a draft invoice</source>
        <translation>تحوّل إلى مسودة فاتورة</translation>
    </message>
    <message>
        <source>A tax rate must be between 0 and 100 percent.</source>
        <translation>يجب أن تكون نسبة الضريبة بين ٠ و١٠٠ بالمئة.</translation>
    </message>
    <message>
        <source>Tax code %@ is already used.</source>
        <translation>رمز الضريبة %@ مستخدم بالفعل.</translation>
    </message>
    <message>
        <source>Statement layouts</source>
        <translation>تخطيطات كشوف الحساب</translation>
    </message>
    <message>
        <source>Trade file layouts</source>
        <translation>تخطيطات ملفات الصفقات</translation>
    </message>
    <message>
        <source>CSV and Excel files</source>
        <translation>ملفات CSV وExcel</translation>
    </message>
    <message>
        <source>the budget for %@</source>
        <translation>ميزانية %@</translation>
    </message>
    <message>
        <source>Approval of “%@”</source>
        <translation>الموافقة على «%@»</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it no longer holds books. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>غيّر برنامج آخر «%@» على القرص، ولم يعد يحوي دفاتر. تغييراتك محفوظة هنا: احفظها باسم آخر عبر «تصدير نسخة».</translation>
    </message>
    <message>
        <source>Uses %@ through %@. What it reads from these books is sent there.</source>
        <translation>يستخدم %@ عبر %@. ما يقرؤه من هذه الدفاتر يُرسل إلى هناك.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشريط الجانبي</translation>
    </message>
    <message>
        <source>Enter a limit above zero.</source>
        <translation>أدخل حدًا أكبر من الصفر.</translation>
    </message>
    <message>
        <source>Waiting for the keyring. If it asks for its password, type it there.</source>
        <translation>في انتظار سلسلة المفاتيح. إذا طلبت كلمة مرورها، فاكتبها هناك.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>This picture file is incomplete: it ends before the picture does. Choose the whole file of your logo.</source>
        <translation>ملف الصورة هذا غير مكتمل: ينتهي قبل أن تنتهي الصورة. اختر الملف الكامل لشعارك.</translation>
    </message>
    <message>
        <source>Undoing would remove %1$@, which %2$@ still uses. Change or undo %2$@ first.</source>
        <translation>سيؤدي التراجع إلى إزالة %1$@، الذي لا يزال %2$@ يستخدمه. غيّر %2$@ أو تراجع عنه أولًا.</translation>
    </message>
    <message>
        <source>%@ is now the number of another record. Undoing this would give two records the same number.</source>
        <translation>%@ أصبح الآن رقم سجل آخر. التراجع عن هذا سيعطي سجلين الرقم نفسه.</translation>
    </message>
    <message>
        <source>Restored the backup of %@</source>
        <translation>استُعيدت النسخة الاحتياطية بتاريخ %@</translation>
    </message>
    <message>
        <source>Restored a backup</source>
        <translation>استُعيدت نسخة احتياطية</translation>
    </message>
    <message>
        <source>Add an Accounts Payable account to the chart to save a repeating bill.</source>
        <translation>أضف حساب الذمم الدائنة إلى دليل الحسابات لحفظ فاتورة مورّد متكررة.</translation>
    </message>
    <message>
        <source>Add an Accounts Receivable account to the chart to save a repeating invoice.</source>
        <translation>أضف حساب الذمم المدينة إلى دليل الحسابات لحفظ فاتورة متكررة.</translation>
    </message>
    <message>
        <source>%@ has trades, so its type and currency can’t change.</source>
        <translation>لدى %@ صفقات، لذا لا يمكن تغيير نوعه وعملته.</translation>
    </message>
    <message>
        <source>It was deleted while this editor was open, so nothing was saved.</source>
        <translation>حُذف أثناء فتح هذا المحرر، لذا لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>That account already has a limit.</source>
        <translation>لهذا الحساب حدّ بالفعل.</translation>
    </message>
    <message>
        <source>A file of that name is already beside the PDF. The tax lines CSV takes its place.</source>
        <translation>يوجد ملف بهذا الاسم بجانب ملف PDF. سيحل ملف CSV لبنود الضريبة محله.</translation>
    </message>
    <message>
        <source>Plain text: the password protects the PDF only</source>
        <translation>نص عادي: كلمة المرور تحمي ملف PDF فقط</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Replace “%@”?</source>
        <translation>استبدال «%@»؟</translation>
    </message>
    <message>
        <source>This tax return was deleted, so there is nothing to export.</source>
        <translation>حُذف هذا الإقرار الضريبي، لذا لا يوجد ما يُصدَّر.</translation>
    </message>
    <message numerus="yes">
        <source>Run %ld recurring items due by today?</source>
        <translation>
            <numerusform>تشغيل %ld بند متكرر مستحق حتى اليوم؟</numerusform>
            <numerusform>تشغيل بند متكرر واحد مستحق حتى اليوم؟</numerusform>
            <numerusform>تشغيل بندين متكررين مستحقين حتى اليوم؟</numerusform>
            <numerusform>تشغيل %ld بنود متكررة مستحقة حتى اليوم؟</numerusform>
            <numerusform>تشغيل %ld بندًا متكررًا مستحقًا حتى اليوم؟</numerusform>
            <numerusform>تشغيل %ld بند متكرر مستحق حتى اليوم؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld are posted or issued at once; the rest become drafts.</source>
        <translation>
            <numerusform>يُرحَّل أو يُصدَر %ld فورًا، ويصبح الباقي مسودات.</numerusform>
            <numerusform>يُرحَّل أو يُصدَر بند واحد فورًا، ويصبح الباقي مسودات.</numerusform>
            <numerusform>يُرحَّل أو يُصدَر بندان فورًا، ويصبح الباقي مسودات.</numerusform>
            <numerusform>تُرحَّل أو تُصدَر %ld بنود فورًا، ويصبح الباقي مسودات.</numerusform>
            <numerusform>يُرحَّل أو يُصدَر %ld بندًا فورًا، ويصبح الباقي مسودات.</numerusform>
            <numerusform>يُرحَّل أو يُصدَر %ld بند فورًا، ويصبح الباقي مسودات.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %ld are posted or issued at once.</source>
        <translation>
            <numerusform>تُرحَّل أو تُصدَر كلها فورًا.</numerusform>
            <numerusform>يُرحَّل أو يُصدَر فورًا.</numerusform>
            <numerusform>يُرحَّلان أو يُصدَران فورًا.</numerusform>
            <numerusform>تُرحَّل أو تُصدَر الـ%ld كلها فورًا.</numerusform>
            <numerusform>تُرحَّل أو تُصدَر الـ%ld كلها فورًا.</numerusform>
            <numerusform>تُرحَّل أو تُصدَر الـ%ld كلها فورًا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %ld items</source>
        <translation>
            <numerusform>تشغيل %ld بند</numerusform>
            <numerusform>تشغيل بند واحد</numerusform>
            <numerusform>تشغيل بندين</numerusform>
            <numerusform>تشغيل %ld بنود</numerusform>
            <numerusform>تشغيل %ld بندًا</numerusform>
            <numerusform>تشغيل %ld بند</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ pts vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ نقطة مقابل %1$ld شهر سابق</numerusform>
            <numerusform>%2$@ نقطة مقابل الشهر السابق</numerusform>
            <numerusform>%2$@ نقطة مقابل الشهرين السابقين</numerusform>
            <numerusform>%2$@ نقطة مقابل %1$ld أشهر سابقة</numerusform>
            <numerusform>%2$@ نقطة مقابل %1$ld شهرًا سابقًا</numerusform>
            <numerusform>%2$@ نقطة مقابل %1$ld شهر سابق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ مقابل %1$ld شهر سابق</numerusform>
            <numerusform>%2$@ مقابل الشهر السابق</numerusform>
            <numerusform>%2$@ مقابل الشهرين السابقين</numerusform>
            <numerusform>%2$@ مقابل %1$ld أشهر سابقة</numerusform>
            <numerusform>%2$@ مقابل %1$ld شهرًا سابقًا</numerusform>
            <numerusform>%2$@ مقابل %1$ld شهر سابق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld-mo avg</source>
        <translation>
            <numerusform>متوسط %ld شهر</numerusform>
            <numerusform>متوسط شهر واحد</numerusform>
            <numerusform>متوسط شهرين</numerusform>
            <numerusform>متوسط %ld أشهر</numerusform>
            <numerusform>متوسط %ld شهرًا</numerusform>
            <numerusform>متوسط %ld شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm in Transactions</source>
        <translation>
            <numerusform>%ld مسودة قيد بانتظار التأكيد في المعاملات</numerusform>
            <numerusform>مسودة قيد واحدة بانتظار التأكيد في المعاملات</numerusform>
            <numerusform>مسودتا قيد بانتظار التأكيد في المعاملات</numerusform>
            <numerusform>%ld مسودات قيود بانتظار التأكيد في المعاملات</numerusform>
            <numerusform>%ld مسودةَ قيد بانتظار التأكيد في المعاملات</numerusform>
            <numerusform>%ld مسودة قيد بانتظار التأكيد في المعاملات</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded now</source>
        <translation>
            <numerusform>تسجيل %ld قيد الآن</numerusform>
            <numerusform>تسجيل قيد واحد الآن</numerusform>
            <numerusform>تسجيل قيدين الآن</numerusform>
            <numerusform>تسجيل %ld قيود الآن</numerusform>
            <numerusform>تسجيل %ld قيدًا الآن</numerusform>
            <numerusform>تسجيل %ld قيد الآن</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices issued</source>
        <translation>
            <numerusform>تم إصدار %ld فاتورة</numerusform>
            <numerusform>تم إصدار فاتورة واحدة</numerusform>
            <numerusform>تم إصدار فاتورتين</numerusform>
            <numerusform>تم إصدار %ld فواتير</numerusform>
            <numerusform>تم إصدار %ld فاتورةً</numerusform>
            <numerusform>تم إصدار %ld فاتورة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld bills entered</source>
        <translation>
            <numerusform>تم إدخال %ld فاتورة مورد</numerusform>
            <numerusform>تم إدخال فاتورة مورد واحدة</numerusform>
            <numerusform>تم إدخال فاتورتي مورد</numerusform>
            <numerusform>تم إدخال %ld فواتير موردين</numerusform>
            <numerusform>تم إدخال %ld فاتورةَ مورد</numerusform>
            <numerusform>تم إدخال %ld فاتورة مورد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices or bills</source>
        <translation>
            <numerusform>%ld مسودة فاتورة أو فاتورة مورّد</numerusform>
            <numerusform>مسودة فاتورة أو فاتورة مورّد واحدة</numerusform>
            <numerusform>مسودتا فاتورة أو فاتورة مورّد</numerusform>
            <numerusform>%ld مسودات فواتير أو فواتير موردين</numerusform>
            <numerusform>%ld مسودةَ فاتورة أو فاتورة مورّد</numerusform>
            <numerusform>%ld مسودة فاتورة أو فاتورة مورّد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>
            <numerusform>يستخدم %ld قيد هذا الحساب (الرصيد %@)، لذا لا يمكن حذفه. أرشفه بدلًا من ذلك: يبقى سجله في تقاريرك.</numerusform>
            <numerusform>يستخدم قيد واحد هذا الحساب (الرصيد %2$@)، لذا لا يمكن حذفه. أرشفه بدلًا من ذلك: يبقى سجله في تقاريرك.</numerusform>
            <numerusform>يستخدم قيدان هذا الحساب (الرصيد %2$@)، لذا لا يمكن حذفه. أرشفه بدلًا من ذلك: يبقى سجله في تقاريرك.</numerusform>
            <numerusform>تستخدم %ld قيود هذا الحساب (الرصيد %@)، لذا لا يمكن حذفه. أرشفه بدلًا من ذلك: يبقى سجله في تقاريرك.</numerusform>
            <numerusform>يستخدم %ld قيدًا هذا الحساب (الرصيد %@)، لذا لا يمكن حذفه. أرشفه بدلًا من ذلك: يبقى سجله في تقاريرك.</numerusform>
            <numerusform>يستخدم %ld قيد هذا الحساب (الرصيد %@)، لذا لا يمكن حذفه. أرشفه بدلًا من ذلك: يبقى سجله في تقاريرك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries are on this statement.</source>
        <translation>
            <numerusform>%2$ld من %1$ld قيد موجودة في كشف الحساب هذا.</numerusform>
            <numerusform>%2$ld من قيد واحد موجود في كشف الحساب هذا.</numerusform>
            <numerusform>%2$ld من قيدين موجودة في كشف الحساب هذا.</numerusform>
            <numerusform>%2$ld من %1$ld قيود موجودة في كشف الحساب هذا.</numerusform>
            <numerusform>%2$ld من %1$ld قيدًا موجودة في كشف الحساب هذا.</numerusform>
            <numerusform>%2$ld من %1$ld قيد موجودة في كشف الحساب هذا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld months</source>
        <translation>
            <numerusform>%2$ld من %1$ld شهر</numerusform>
            <numerusform>%2$ld من شهر واحد</numerusform>
            <numerusform>%2$ld من شهرين</numerusform>
            <numerusform>%2$ld من %1$ld أشهر</numerusform>
            <numerusform>%2$ld من %1$ld شهرًا</numerusform>
            <numerusform>%2$ld من %1$ld شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>
            <numerusform>%ld سطر من كشف الحساب بلا قيد (%@). إنها في الملخص، جاهزة للإضافة.</numerusform>
            <numerusform>سطر واحد من كشف الحساب بلا قيد (%2$@). إنه في الملخص، جاهز للإضافة.</numerusform>
            <numerusform>سطران من كشف الحساب بلا قيد (%2$@). إنهما في الملخص، جاهزان للإضافة.</numerusform>
            <numerusform>%ld أسطر من كشف الحساب بلا قيد (%@). إنها في الملخص، جاهزة للإضافة.</numerusform>
            <numerusform>%ld سطرًا من كشف الحساب بلا قيد (%@). إنها في الملخص، جاهزة للإضافة.</numerusform>
            <numerusform>%ld سطر من كشف الحساب بلا قيد (%@). إنها في الملخص، جاهزة للإضافة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@. Prices aren’t listed there: add them so costs and the monthly limit work.</source>
        <translation>
            <numerusform>تم العثور على %ld نموذج في %@. الأسعار غير مدرجة هناك: أضفها ليعمل احتساب التكاليف والحد الشهري.</numerusform>
            <numerusform>تم العثور على نموذج واحد في %2$@. الأسعار غير مدرجة هناك: أضفها ليعمل احتساب التكاليف والحد الشهري.</numerusform>
            <numerusform>تم العثور على نموذجين في %2$@. الأسعار غير مدرجة هناك: أضفها ليعمل احتساب التكاليف والحد الشهري.</numerusform>
            <numerusform>تم العثور على %ld نماذج في %@. الأسعار غير مدرجة هناك: أضفها ليعمل احتساب التكاليف والحد الشهري.</numerusform>
            <numerusform>تم العثور على %ld نموذجًا في %@. الأسعار غير مدرجة هناك: أضفها ليعمل احتساب التكاليف والحد الشهري.</numerusform>
            <numerusform>تم العثور على %ld نموذج في %@. الأسعار غير مدرجة هناك: أضفها ليعمل احتساب التكاليف والحد الشهري.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found dates, descriptions and amounts in %2$ld of %1$ld rows</source>
        <translation>
            <numerusform>عُثر على التواريخ والأوصاف والمبالغ في %2$ld من %1$ld صف</numerusform>
            <numerusform>عُثر على التواريخ والأوصاف والمبالغ في %2$ld من صف واحد</numerusform>
            <numerusform>عُثر على التواريخ والأوصاف والمبالغ في %2$ld من صفين</numerusform>
            <numerusform>عُثر على التواريخ والأوصاف والمبالغ في %2$ld من %1$ld صفوف</numerusform>
            <numerusform>عُثر على التواريخ والأوصاف والمبالغ في %2$ld من %1$ld صفًا</numerusform>
            <numerusform>عُثر على التواريخ والأوصاف والمبالغ في %2$ld من %1$ld صف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not listed: %ld holdings valued at cost (%@).</source>
        <translation>
            <numerusform>غير مدرجة: %ld حيازة مقيّمة بالتكلفة (%@).</numerusform>
            <numerusform>غير مدرجة: حيازة واحدة مقيّمة بالتكلفة (%2$@).</numerusform>
            <numerusform>غير مدرجتين: حيازتان مقيّمتان بالتكلفة (%2$@).</numerusform>
            <numerusform>غير مدرجة: %ld حيازات مقيّمة بالتكلفة (%@).</numerusform>
            <numerusform>غير مدرجة: %ld حيازةً مقيّمة بالتكلفة (%@).</numerusform>
            <numerusform>غير مدرجة: %ld حيازة مقيّمة بالتكلفة (%@).</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>أقسام الإعدادات</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation>تجاهل تغييراتك؟</translation>
    </message>
    <message>
        <source>What you typed hasn’t been saved.</source>
        <translation>ما كتبته لم يُحفظ بعد.</translation>
    </message>
    <message>
        <source>Type the payment terms as a whole number of days.</source>
        <translation>اكتب شروط الدفع عددًا صحيحًا من الأيام.</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ quote is written %@, not %@.</source>
        <translation>يثبّت %@ الفواصل لكل فواتيره، لذا يُكتب عرض السعر هذا بـ%@ هكذا %@، لا %@.</translation>
    </message>
    <message>
        <source>This quote is in %@ and %@, so amounts are written %@.</source>
        <translation>عرض السعر هذا بـ%@ و%@، لذا تُكتب المبالغ هكذا %@.</translation>
    </message>
    <message>
        <source>Rate [exchange]</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Nothing was held to sell then. Is a buy missing from the file?</source>
        <translation>لم يكن هناك ما يُباع حينها. هل ينقص الملف عملية شراء؟</translation>
    </message>
    <message>
        <source>Nothing held to sell on this date</source>
        <translation>لا شيء محتفظ به للبيع في هذا التاريخ</translation>
    </message>
    <message>
        <source>Could not read the details of the file “%@”: %@.</source>
        <translation>تعذّرت قراءة تفاصيل الملف «%@»: %@.</translation>
    </message>
    <message>
        <source>Could not read the file “%@”: %@.</source>
        <translation>تعذّرت قراءة الملف «%@»: %@.</translation>
    </message>
    <message>
        <source>Could not write the file “%@”: %@.</source>
        <translation>تعذّرت كتابة الملف «%@»: %@.</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>جزء من مساره ملف وليس مجلدًا</translation>
    </message>
    <message>
        <source>another program changed it while it was being read. Try again</source>
        <translation>غيّره برنامج آخر أثناء قراءته. حاول مرة أخرى</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file, so it was not read</source>
        <translation>إنه مجلد أو أنبوب أو جهاز وليس ملفًا، لذا لم تتم قراءته</translation>
    </message>
    <message>
        <source>it is larger than this program can read</source>
        <translation>حجمه أكبر مما يستطيع هذا البرنامج قراءته</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>لم تتبقَّ مساحة على القرص</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>Connected, but the model can’t use tools</source>
        <translation>متصل، لكن النموذج لا يستطيع استخدام الأدوات</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@. No tools, no other data from your books.</source>
        <translation>أرقام هذا التقرير وفترته فقط، تُرسل إلى %@. لا أدوات ولا بيانات أخرى من دفاترك.</translation>
    </message>
    <message numerus="yes">
        <source>Connected · tools work · %ld models found</source>
        <translation>
            <numerusform>متصل · الأدوات تعمل · تم العثور على %ld نموذج</numerusform>
            <numerusform>متصل · الأدوات تعمل · تم العثور على نموذج واحد</numerusform>
            <numerusform>متصل · الأدوات تعمل · تم العثور على نموذجين</numerusform>
            <numerusform>متصل · الأدوات تعمل · تم العثور على %ld نماذج</numerusform>
            <numerusform>متصل · الأدوات تعمل · تم العثور على %ld نموذجًا</numerusform>
            <numerusform>متصل · الأدوات تعمل · تم العثور على %ld نموذج</numerusform>
        </translation>
    </message>
    <message>
        <source>turn on its lock</source>
        <translation>تشغيل قفله</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · filed</source>
        <translation>موعد الضريبة · %@ · مقدَّمة</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · paid</source>
        <translation>موعد الضريبة · %@ · مدفوعة</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · part paid</source>
        <translation>موعد الضريبة · %@ · مدفوعة جزئيًا</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · refunded</source>
        <translation>موعد الضريبة · %@ · مستردة</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>سيناريو</translation>
    </message>
    <message>
        <source>Your forecast with “%@” applied, for the next 12 months.</source>
        <translation>توقعاتك مع تطبيق «%@»، للأشهر الاثني عشر القادمة.</translation>
    </message>
    <message>
        <source>Enter an exchange rate above zero.</source>
        <translation>أدخل سعر صرف أكبر من صفر.</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are balance or total lines and will be skipped: %@</source>
        <translation>
            <numerusform>%ld صف سطر رصيد أو إجمالي وسيتم تخطيه: %@</numerusform>
            <numerusform>صف واحد هو سطر رصيد أو إجمالي وسيتم تخطيه: %2$@</numerusform>
            <numerusform>صفان هما سطرا رصيد أو إجمالي وسيتم تخطيهما: %2$@</numerusform>
            <numerusform>%ld صفوف هي أسطر رصيد أو إجمالي وسيتم تخطيها: %@</numerusform>
            <numerusform>%ld صفًا هي أسطر رصيد أو إجمالي وسيتم تخطيها: %@</numerusform>
            <numerusform>%ld صف هي أسطر رصيد أو إجمالي وسيتم تخطيها: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are not booked yet and will be skipped: %@</source>
        <translation>
            <numerusform>%ld صف لم يُقيَّد بعد وسيتم تخطيه: %@</numerusform>
            <numerusform>صف واحد لم يُقيَّد بعد وسيتم تخطيه: %2$@</numerusform>
            <numerusform>صفان لم يُقيَّدا بعد وسيتم تخطيهما: %2$@</numerusform>
            <numerusform>%ld صفوف لم تُقيَّد بعد وسيتم تخطيها: %@</numerusform>
            <numerusform>%ld صفًا لم تُقيَّد بعد وسيتم تخطيها: %@</numerusform>
            <numerusform>%ld صف لم تُقيَّد بعد وسيتم تخطيها: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have an amount of 0.00 and will be skipped: %@</source>
        <translation>
            <numerusform>%ld صف مبلغه 0.00 وسيتم تخطيه: %@</numerusform>
            <numerusform>صف واحد مبلغه 0.00 وسيتم تخطيه: %2$@</numerusform>
            <numerusform>صفان مبلغهما 0.00 وسيتم تخطيهما: %2$@</numerusform>
            <numerusform>%ld صفوف مبلغها 0.00 وسيتم تخطيها: %@</numerusform>
            <numerusform>%ld صفًا مبلغها 0.00 وسيتم تخطيها: %@</numerusform>
            <numerusform>%ld صف مبلغها 0.00 وسيتم تخطيها: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>حقيبة</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>حقيبة أوراق</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>مبنى</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>كاميرا</translation>
    </message>
    <message>
        <source>Cup and saucer</source>
        <translation>فنجان وصحن</translation>
    </message>
    <message>
        <source>Delivery truck</source>
        <translation>شاحنة توصيل</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>كرة أرضية</translation>
    </message>
    <message>
        <source>Graduation cap</source>
        <translation>قبعة تخرج</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>ورقة شجر</translation>
    </message>
    <message>
        <source>Lightning bolt</source>
        <translation>برق</translation>
    </message>
    <message>
        <source>Music note</source>
        <translation>نوتة موسيقية</translation>
    </message>
    <message>
        <source>Paint palette</source>
        <translation>لوحة ألوان</translation>
    </message>
    <message>
        <source>Paper plane</source>
        <translation>طائرة ورقية</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>مقص</translation>
    </message>
    <message>
        <source>Shop front</source>
        <translation>واجهة متجر</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>نجمة</translation>
    </message>
    <message>
        <source>Stethoscope</source>
        <translation>سماعة طبيب</translation>
    </message>
    <message>
        <source>When the description contains</source>
        <translation>عندما يحتوي الوصف على</translation>
    </message>
    <message>
        <source>Wrench</source>
        <translation>مفتاح ربط</translation>
    </message>
    <message>
        <source>Year: %@</source>
        <translation>السنة: %@</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>لن يُستورد</translation>
    </message>
    <message>
        <source>The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one.</source>
        <translation>كشف الحساب حتى %@ مُسوّى بالفعل. ابدأ كشفًا ينتهي بعده، أو أعد فتح ذلك الكشف.</translation>
    </message>
    <message>
        <source>Changed the reconciliation of %@ to %@</source>
        <translation>غيّر تسوية %@ حتى %@</translation>
    </message>
    <message>
        <source>Changed the tax return for %@</source>
        <translation>غيّر الإقرار الضريبي لفترة %@</translation>
    </message>
    <message>
        <source>Filed the tax return for %@</source>
        <translation>قدّم الإقرار الضريبي لفترة %@</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>اكتملت في</translation>
    </message>
    <message>
        <source>Reconciled %@ to %@</source>
        <translation>سوّى %@ حتى %@</translation>
    </message>
    <message>
        <source>Removed the filing of the tax return for %@</source>
        <translation>أزال تقديم الإقرار الضريبي لفترة %@</translation>
    </message>
    <message>
        <source>Removed the reconciliation of %@ to %@</source>
        <translation>أزال تسوية %@ حتى %@</translation>
    </message>
    <message>
        <source>Reopened the reconciliation of %@ to %@</source>
        <translation>أعاد فتح تسوية %@ حتى %@</translation>
    </message>
    <message>
        <source>Started reconciling %@ to %@</source>
        <translation>بدأ تسوية %@ حتى %@</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>تاريخ الكشف</translation>
    </message>
    <message>
        <source>Ticked lines</source>
        <translation>الأسطر المؤشَّرة</translation>
    </message>
    <message>
        <source>Ticked lines in the reconciliation of %@ to %@</source>
        <translation>أشّر أسطرًا في تسوية %@ حتى %@</translation>
    </message>
    <message>
        <source>Unticked lines in the reconciliation of %@ to %@</source>
        <translation>ألغى تأشير أسطر في تسوية %@ حتى %@</translation>
    </message>
    <message>
        <source>a bank account</source>
        <translation>حساب بنكي</translation>
    </message>
    <message numerus="yes">
        <source>Imported %ld entries from %@</source>
        <translation>
            <numerusform>استورد %ld قيد من %@</numerusform>
            <numerusform>استورد قيدًا واحدًا من %2$@</numerusform>
            <numerusform>استورد قيدين من %2$@</numerusform>
            <numerusform>استورد %ld قيود من %@</numerusform>
            <numerusform>استورد %ld قيدًا من %@</numerusform>
            <numerusform>استورد %ld قيد من %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>نيلي</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>أزرق مخضر</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>A secure connection couldn’t be made: the service’s certificate isn’t trusted on this computer, or something on the network is in the way.</source>
        <translation>تعذّر إنشاء اتصال آمن: شهادة الخدمة غير موثوقة على هذا الحاسوب، أو أن شيئًا على الشبكة يعترض الطريق.</translation>
    </message>
    <message>
        <source>That address isn’t valid. It should start with https:// (or http:// on this computer).</source>
        <translation>هذا العنوان غير صالح. يجب أن يبدأ بـ https://‏ (أو http://‏ على هذا الحاسوب).</translation>
    </message>
    <message>
        <source>The connection broke off before the service answered. Check this computer’s internet connection, then try again.</source>
        <translation>انقطع الاتصال قبل أن تجيب الخدمة. تحقّق من اتصال هذا الحاسوب بالإنترنت، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>%@ ’%@ [a quarter and its year’s last two digits]</source>
        <translation>%1$@ %2$@</translation>
    </message>
    <message>
        <source>%@ ’%@ [a month and its year’s last two digits]</source>
        <translation>%1$@ ’%2$@</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>النمو</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>People</source>
        <translation>الموظفون</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>م&amp;ساحة العمل</translation>
    </message>
    <message>
        <source>&amp;Agent</source>
        <translation>ال&amp;وكيل</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;المساعدة</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>%@ can connect this time. Ask it to try again.</source>
        <translation>يمكن لـ %@ الاتصال هذه المرة. اطلب منه المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Allow this connection</source>
        <translation>السماح بهذا الاتصال</translation>
    </message>
    <message>
        <source>Can’t be recognised</source>
        <translation>لا يمكن التعرّف عليه</translation>
    </message>
    <message>
        <source>Kelvo can’t tell which program this is, so it can’t remember your answer. Allow it only if you just started it yourself.</source>
        <translation>لا يستطيع Kelvo معرفة هذا البرنامج، لذا لا يمكنه تذكّر إجابتك. اسمح له فقط إذا كنت قد شغّلته بنفسك للتو.</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>يشغّله</translation>
    </message>
    <message>
        <source>This program changed since you allowed it. Allow it only if you just updated it.</source>
        <translation>تغيّر هذا البرنامج منذ أن سمحت له. اسمح له فقط إذا كنت قد حدّثته للتو.</translation>
    </message>
    <message>
        <source>Return %@ to draft?</source>
        <translation>إعادة %@ إلى مسودة؟</translation>
    </message>
    <message>
        <source>Undoing makes it a draft again, so it no longer counts in the books. To keep a trace, void it instead.</source>
        <translation>التراجع يعيده مسودة، فلا يُحتسب في الدفاتر بعد ذلك. للاحتفاظ بأثر، أبطِله بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Return to draft</source>
        <translation>إعادة إلى مسودة</translation>
    </message>
    <message>
        <source>Issued credit note %@ on %@</source>
        <translation>تم إصدار الإشعار الدائن %@ على %@</translation>
    </message>
    <message>
        <source>Issued credit note %@</source>
        <translation>تم إصدار الإشعار الدائن %@</translation>
    </message>
    <message>
        <source>Finished on %@</source>
        <translation>اكتملت في %@</translation>
    </message>
    <message>
        <source>Already held</source>
        <translation>مملوك مسبقًا</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تجزئة</translation>
    </message>
    <message>
        <source>Revaluation</source>
        <translation>إعادة تقييم</translation>
    </message>
    <message>
        <source>Pick an end date after %@</source>
        <translation>اختر تاريخ انتهاء بعد %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld ticked by you</source>
        <translation>
            <numerusform>%ld قيد حدّدته أنت</numerusform>
            <numerusform>قيد واحد حدّدته أنت</numerusform>
            <numerusform>قيدان حدّدتهما أنت</numerusform>
            <numerusform>%ld قيود حدّدتها أنت</numerusform>
            <numerusform>%ld قيدًا حدّدته أنت</numerusform>
            <numerusform>%ld قيد حدّدته أنت</numerusform>
        </translation>
    </message>
    <message>
        <source>Scale: %@</source>
        <translation>المقياس: %@</translation>
    </message>
    <message>
        <source>Your answer holds for this connection only. Kelvo asks again the next time this program connects.</source>
        <translation>تسري إجابتك على هذا الاتصال فقط. يسألك Kelvo مرة أخرى في المرة القادمة التي يتصل فيها هذا البرنامج.</translation>
    </message>
    <message>
        <source>Another line asks for a rule for “%@” with %@. Only this one is saved.</source>
        <translation>سطر آخر يطلب قاعدة لـ«%@» مع %@. تُحفظ هذه فقط.</translation>
    </message>
    <message>
        <source>Include [statement line]</source>
        <translation>تضمين</translation>
    </message>
    <message>
        <source>The rule for “%@” is saved from another line, with %@. Tick this one to save it instead.</source>
        <translation>تُحفظ قاعدة «%@» من سطر آخر، مع %@. حدِّد هذه لحفظها بدلًا منها.</translation>
    </message>
    <message>
        <source>Your rules already have “%@”, with %@. It stays as it is.</source>
        <translation>قواعدك تضم «%@» بالفعل، مع %@. تبقى كما هي.</translation>
    </message>
    <message>
        <source>%@ stopped answering at %@ before it replied. Check that it’s still running, then try again.</source>
        <translation>توقف %1$@ عن الرد على %2$@ قبل أن يجيب. تحقّق من أنه ما زال يعمل، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Nothing answers at %@. Check that %@ is running and its server is started, then try again.</source>
        <translation>لا شيء يجيب على %1$@. تحقّق من أن %2$@ يعمل وأن خادمه قد بدأ، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it no longer holds books.</source>
        <translation>غيّر برنامج آخر «%@»، ولم يعد يحوي دفاتر.</translation>
    </message>
    <message>
        <source>Another program keeps changing “%@”. Try again in a moment.</source>
        <translation>برنامج آخر يواصل تغيير «%@». حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”.</source>
        <translation>وضع برنامج آخر دفاتر أخرى في «%@».</translation>
    </message>
    <message>
        <source>Recorded a payment on the tax return for %@</source>
        <translation>سجّل دفعة على الإقرار الضريبي لفترة %@</translation>
    </message>
    <message>
        <source>Recorded a refund on the tax return for %@</source>
        <translation>سجّل استردادًا على الإقرار الضريبي لفترة %@</translation>
    </message>
    <message>
        <source>Reconciliation of %@ to %@</source>
        <translation>تسوية %@ حتى %@</translation>
    </message>
    <message>
        <source>the reconciliation of %@ to %@</source>
        <translation>تسوية %@ حتى %@</translation>
    </message>
    <message>
        <source>Tax return for %@</source>
        <translation>الإقرار الضريبي لفترة %@</translation>
    </message>
    <message>
        <source>the tax return for %@</source>
        <translation>الإقرار الضريبي لفترة %@</translation>
    </message>
    <message>
        <source>Budget for %@</source>
        <translation>ميزانية %@</translation>
    </message>
    <message>
        <source>%@ credited of %@</source>
        <translation>أُعيد %@ من %@</translation>
    </message>
    <message>
        <source>%@ received and %@ credited of %@</source>
        <translation>استُلم %@ وأُعيد %@ من %@</translation>
    </message>
    <message>
        <source>%@ paid and %@ credited of %@</source>
        <translation>دُفع %@ وأُعيد %@ من %@</translation>
    </message>
    <message>
        <source>Part credited</source>
        <translation>مُعاد جزئيًا</translation>
    </message>
    <message>
        <source>Months: %@</source>
        <translation>الأشهر: %@</translation>
    </message>
    <message>
        <source>current step</source>
        <translation>الخطوة الحالية</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Paid %@ [money in]</source>
        <translation>حُصّلت %@</translation>
    </message>
    <message>
        <source>Paid [invoices tab]</source>
        <translation>محصّلة</translation>
    </message>
    <message>
        <source>Paid [money in]</source>
        <translation>محصّلة</translation>
    </message>
    <message>
        <source>Paid in full [money in]</source>
        <translation>محصّلة بالكامل</translation>
    </message>
    <message>
        <source>Paid in full on %@ [money in]</source>
        <translation>حُصّلت بالكامل في %@</translation>
    </message>
    <message>
        <source>Paid last 30 days [money in]</source>
        <translation>المحصّل آخر ٣٠ يومًا</translation>
    </message>
    <message>
        <source>Part paid [money in]</source>
        <translation>محصّلة جزئيًا</translation>
    </message>
    <message>
        <source>Record payment [money in]</source>
        <translation>تسجيل تحصيل</translation>
    </message>
    <message>
        <source>Record payment… [money in]</source>
        <translation>تسجيل تحصيل…</translation>
    </message>
    <message>
        <source>Recorded a payment on %@ [money in]</source>
        <translation>تم تسجيل تحصيل على %@</translation>
    </message>
    <message>
        <source>Sales [holdings sold]</source>
        <translation>عمليات البيع</translation>
    </message>
    <message>
        <source>Sales tax [tax style]</source>
        <translation>ضريبة المبيعات</translation>
    </message>
    <message>
        <source>Unpaid [invoices tab]</source>
        <translation>غير محصّلة</translation>
    </message>
    <message>
        <source>Left after this payment [money in]</source>
        <translation>المتبقي بعد هذا التحصيل</translation>
    </message>
    <message>
        <source>Marks %@ paid [money in]</source>
        <translation>يجعل %@ محصّلة</translation>
    </message>
    <message>
        <source>No payments yet [money in]</source>
        <translation>لا توجد تحصيلات بعد</translation>
    </message>
    <message>
        <source>Payments [money in]</source>
        <translation>التحصيلات</translation>
    </message>
    <message>
        <source>Payments and credits [money in]</source>
        <translation>التحصيلات والإشعارات الدائنة</translation>
    </message>
    <message>
        <source>This payment [money in]</source>
        <translation>هذا التحصيل</translation>
    </message>
    <message>
        <source>paid in full [money in]</source>
        <translation>محصّلة بالكامل</translation>
    </message>
    <message>
        <source>Input price · %@</source>
        <translation>سعر الإدخال · %@</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>اسم النموذج</translation>
    </message>
    <message>
        <source>Output price · %@</source>
        <translation>سعر الإخراج · %@</translation>
    </message>
    <message>
        <source>Investment income</source>
        <translation>إيرادات الاستثمار</translation>
    </message>
    <message>
        <source>Opening balance equity</source>
        <translation>حقوق ملكية الأرصدة الافتتاحية</translation>
    </message>
    <message>
        <source>Realized gains and losses</source>
        <translation>الأرباح والخسائر المحققة</translation>
    </message>
    <message>
        <source>Tax withheld on investment income</source>
        <translation>الضريبة المقتطعة من إيرادات الاستثمار</translation>
    </message>
    <message>
        <source>Unrealized gains and losses</source>
        <translation>الأرباح والخسائر غير المحققة</translation>
    </message>
    <message>
        <source>Value [worth]</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>These books can only be read here: Kelvo can’t save in their folder. To change them, export a copy to a folder you can write to and open the copy.</source>
        <translation>لا يمكن هنا سوى قراءة هذه الدفاتر: لا يستطيع Kelvo الحفظ في مجلدها. لتعديلها، صدّر نسخة إلى مجلد يمكنك الكتابة فيه ثم افتح النسخة.</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>التعديلات</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>التنبيهات</translation>
    </message>
    <message>
        <source>Attached file</source>
        <translation>الملف المرفق</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>مرفق بـ</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>أرقام فواتير الموردين</translation>
    </message>
    <message>
        <source>Closing screen shown</source>
        <translation>عُرضت الشاشة الختامية</translation>
    </message>
    <message>
        <source>Converted to</source>
        <translation>حُوّل إلى</translation>
    </message>
    <message>
        <source>Count from the start</source>
        <translation>العدّ من نقطة البداية</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>الموعد النهائي</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>أنجزه</translation>
    </message>
    <message>
        <source>Drafted by</source>
        <translation>صاغه</translation>
    </message>
    <message>
        <source>Drafted on</source>
        <translation>تاريخ الصياغة</translation>
    </message>
    <message>
        <source>Entry numbers</source>
        <translation>أرقام القيود</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>سعر الصرف</translation>
    </message>
    <message>
        <source>Files handed over</source>
        <translation>الملفات المسلَّمة</translation>
    </message>
    <message>
        <source>Filing schedule</source>
        <translation>جدول تقديم الإقرارات</translation>
    </message>
    <message>
        <source>Income tax paid</source>
        <translation>ضريبة الدخل المدفوعة</translation>
    </message>
    <message>
        <source>Income type</source>
        <translation>نوع الدخل</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>سعر الفائدة</translation>
    </message>
    <message>
        <source>Investment income account</source>
        <translation>حساب إيرادات الاستثمار</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>أرقام فواتير المبيعات</translation>
    </message>
    <message>
        <source>Linked to an entry</source>
        <translation>مرتبط بقيد</translation>
    </message>
    <message>
        <source>Made through</source>
        <translation>أُنشئ حتى</translation>
    </message>
    <message>
        <source>Marked done</source>
        <translation>مُعلَّمة كمنجزة</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>عدد المرات</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>أعدّه</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>الأسعار</translation>
    </message>
    <message>
        <source>Quote status</source>
        <translation>حالة عرض السعر</translation>
    </message>
    <message>
        <source>Realized gains account</source>
        <translation>حساب الأرباح والخسائر المحققة</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>Setup checklist</source>
        <translation>قائمة الإعداد</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Start again each year from</source>
        <translation>البدء من جديد كل سنة اعتبارًا من</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>تاريخ البدء</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>قيمة البداية</translation>
    </message>
    <message>
        <source>Statement file</source>
        <translation>ملف الكشف</translation>
    </message>
    <message>
        <source>Tax account</source>
        <translation>حساب الضريبة</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>نسبة الضريبة</translation>
    </message>
    <message>
        <source>Times used</source>
        <translation>مرات الاستخدام</translation>
    </message>
    <message>
        <source>Unmatched statement lines</source>
        <translation>بنود الكشف غير المطابقة</translation>
    </message>
    <message>
        <source>Unrealized gains account</source>
        <translation>حساب الأرباح والخسائر غير المحققة</translation>
    </message>
    <message>
        <source>Value at the start</source>
        <translation>القيمة عند البداية</translation>
    </message>
    <message>
        <source>Value changes</source>
        <translation>تغيّرات القيمة</translation>
    </message>
    <message>
        <source>Withheld tax account</source>
        <translation>حساب الضريبة المقتطعة</translation>
    </message>
    <message>
        <source>Bought %@ · %@</source>
        <translation>شراء %@ · %@</translation>
    </message>
    <message>
        <source>Changed a trade of %@</source>
        <translation>تم تغيير عملية على %@</translation>
    </message>
    <message>
        <source>Recorded %@ held at the start · %@</source>
        <translation>تم تسجيل %@ مملوكة عند البداية · %@</translation>
    </message>
    <message>
        <source>Recorded %@ in the reconciliation of %@ to %@</source>
        <translation>تم تسجيل %@ في تسوية %@ حتى %@</translation>
    </message>
    <message>
        <source>Recorded a fee on %@</source>
        <translation>تم تسجيل رسوم على %@</translation>
    </message>
    <message>
        <source>Recorded a split of %@</source>
        <translation>تم تسجيل تجزئة %@</translation>
    </message>
    <message>
        <source>Recorded income from %@</source>
        <translation>تم تسجيل دخل من %@</translation>
    </message>
    <message>
        <source>Removed a trade of %@</source>
        <translation>تمت إزالة عملية على %@</translation>
    </message>
    <message>
        <source>Sold %@ · %@</source>
        <translation>بيع %@ · %@</translation>
    </message>
    <message>
        <source>a holding</source>
        <translation>حيازة</translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from recurring items</source>
        <translation>
            <numerusform>تم إنشاء %ld من العناصر المتكررة</numerusform>
            <numerusform>تم إنشاء واحد من العناصر المتكررة</numerusform>
            <numerusform>تم إنشاء اثنين من العناصر المتكررة</numerusform>
            <numerusform>تم إنشاء %ld من العناصر المتكررة</numerusform>
            <numerusform>تم إنشاء %ld من العناصر المتكررة</numerusform>
            <numerusform>تم إنشاء %ld من العناصر المتكررة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from the recurring item “%@”</source>
        <translation>
            <numerusform>تم إنشاء %ld من العنصر المتكرر «%@»</numerusform>
            <numerusform>تم إنشاء واحد من العنصر المتكرر «%2$@»</numerusform>
            <numerusform>تم إنشاء اثنين من العنصر المتكرر «%2$@»</numerusform>
            <numerusform>تم إنشاء %ld من العنصر المتكرر «%@»</numerusform>
            <numerusform>تم إنشاء %ld من العنصر المتكرر «%@»</numerusform>
            <numerusform>تم إنشاء %ld من العنصر المتكرر «%@»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries in the reconciliation of %@ to %@</source>
        <translation>
            <numerusform>تم تسجيل %ld قيد في تسوية %@ حتى %@</numerusform>
            <numerusform>تم تسجيل قيد واحد في تسوية %2$@ حتى %3$@</numerusform>
            <numerusform>تم تسجيل قيدين في تسوية %2$@ حتى %3$@</numerusform>
            <numerusform>تم تسجيل %ld قيود في تسوية %@ حتى %@</numerusform>
            <numerusform>تم تسجيل %ld قيدًا في تسوية %@ حتى %@</numerusform>
            <numerusform>تم تسجيل %ld قيد في تسوية %@ حتى %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ %@ per %@</source>
        <translation>%@ %@ لكل %@</translation>
    </message>
    <message>
        <source>From [month]</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Into [import]</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Total %@ [group]</source>
        <translation>إجمالي %@</translation>
    </message>
    <message>
        <source>Change [difference]</source>
        <translation>التغير</translation>
    </message>
    <message>
        <source>Redid: %@</source>
        <translation>تمت الإعادة: %@</translation>
    </message>
    <message>
        <source>Other expenses [account group]</source>
        <translation>مصروفات غير تشغيلية</translation>
    </message>
    <message>
        <source>Other income [account group]</source>
        <translation>إيرادات غير تشغيلية</translation>
    </message>
    <message>
        <source>%@ owed [a tax]</source>
        <translation>%@ مستحقة</translation>
    </message>
    <message>
        <source>Added %@ [revaluation]</source>
        <translation>تمت إضافة %@</translation>
    </message>
    <message>
        <source>Changed %@ [accounts used by invoices and bills]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [business details]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [closing date]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [exchange rates]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [investment settings]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [numbering]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [revaluation]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [setup checklist]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [statement layouts]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [tax settings]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [trade file layouts]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Changed %@ [workspace name]</source>
        <translation>تم تغيير %@</translation>
    </message>
    <message>
        <source>Removed %@ [revaluation]</source>
        <translation>تمت إزالة %@</translation>
    </message>
    <message>
        <source>Undone [a change]</source>
        <translation>تم التراجع</translation>
    </message>
    <message>
        <source>%@ statement</source>
        <translation>كشف %@</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: Kelvo may not write in its folder (a read-only disk or share, or a folder without write permission), so changes to these books can’t be saved. To change them, copy the file to a folder you can write to and open the copy.</source>
        <translation>لا يمكن هنا سوى قراءة ملف الدفاتر «%@»: لا يُسمح لـ Kelvo بالكتابة في مجلده (قرص أو مجلد مشترك للقراءة فقط، أو مجلد بلا إذن كتابة)، لذا لا يمكن حفظ التغييرات على هذه الدفاتر. لتعديلها، انسخ الملف إلى مجلد يمكنك الكتابة فيه ثم افتح النسخة.</translation>
    </message>
    <message>
        <source>The books file “%@” is in use by another program. Nothing was read or written; try again in a moment.</source>
        <translation>ملف الدفاتر «%@» قيد الاستخدام من برنامج آخر. لم تُقرأ أو تُكتب أي بيانات؛ أعد المحاولة بعد لحظات.</translation>
    </message>
    <message>
        <source>The books file “%@” was changed by another program since Kelvo last read it. Your edits were not saved over those changes; open the file again to see them.</source>
        <translation>غيّر برنامج آخر ملف الدفاتر «%@» منذ آخر قراءة له في Kelvo. لم تُحفظ تعديلاتك فوق تلك التغييرات؛ افتح الملف مجددًا لرؤيتها.</translation>
    </message>
    <message>
        <source>These books can only be read here</source>
        <translation>لا يمكن هنا سوى قراءة هذه الدفاتر</translation>
    </message>
    <message>
        <source>These books were saved by a newer version of Kelvo. Update Kelvo to open them; nothing in the file was changed.</source>
        <translation>حُفظت هذه الدفاتر بإصدار أحدث من Kelvo. حدّث Kelvo لفتحها؛ لم يتغير شيء في الملف.</translation>
    </message>
    <message>
        <source>Income [investment income]</source>
        <translation>دخل الاستثمار</translation>
    </message>
    <message>
        <source>Total income [investment income]</source>
        <translation>إجمالي دخل الاستثمار</translation>
    </message>
    <message>
        <source>A quantity such as %@ could be decimals or thousands, and no other number in the file shows which: those rows are left out.</source>
        <translation>كمية مثل %@ قد تُقرأ كسورًا عشرية أو آلافًا، ولا يوجد رقم آخر في الملف يبيّن ذلك: لذا تُستبعد هذه الصفوف.</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: the file is marked read-only, so changes to these books can’t be saved. To change them, allow writing to the file, or copy it to a folder you can write to and open the copy.</source>
        <translation>لا يمكن هنا سوى قراءة ملف الدفاتر «%@»: الملف مُعلَّم للقراءة فقط، لذا لا يمكن حفظ التغييرات على هذه الدفاتر. لتعديلها، اسمح بالكتابة في الملف، أو انسخه إلى مجلد يمكنك الكتابة فيه ثم افتح النسخة.</translation>
    </message>
    <message>
        <source>These books can only be read here: their file is marked read-only, so Kelvo can’t save it. To change them, export a copy and open the copy.</source>
        <translation>لا يمكن هنا سوى قراءة هذه الدفاتر: ملفها مُعلَّم للقراءة فقط، لذا لا يستطيع Kelvo حفظه. لتعديلها، صدّر نسخة ثم افتح النسخة.</translation>
    </message>
    <message>
        <source>Kelvo’s own settings, kept on this computer. Books have settings of their own, shown once they are open.</source>
        <translation>إعدادات Kelvo نفسه، محفوظة على هذا الحاسوب. للدفاتر إعداداتها الخاصة، وتظهر بمجرد فتحها.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>نسخ النص</translation>
    </message>
    <message>
        <source>Couldn’t open a mail program</source>
        <translation>تعذّر فتح برنامج بريد</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use, with this text:</source>
        <translation>لا يوجد على هذا الحاسوب برنامج يفتح روابط البريد. اكتب إلى %@ من برنامج البريد الذي تستخدمه، بهذا النص:</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use.</source>
        <translation>لا يوجد على هذا الحاسوب برنامج يفتح روابط البريد. اكتب إلى %@ من برنامج البريد الذي تستخدمه.</translation>
    </message>
    <message>
        <source>Issued as %@: %@ was taken meanwhile.</source>
        <translation>صدرت برقم %@: الرقم %@ أُخذ في هذه الأثناء.</translation>
    </message>
    <message numerus="yes">
        <source>%ld open [money in]</source>
        <translation>
            <numerusform>%ld مفتوحة</numerusform>
            <numerusform>واحدة مفتوحة</numerusform>
            <numerusform>اثنتان مفتوحتان</numerusform>
            <numerusform>%ld مفتوحة</numerusform>
            <numerusform>%ld مفتوحة</numerusform>
            <numerusform>%ld مفتوحة</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ at %@ [price]</source>
        <translation>%@ بسعر %@</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>نسخ الكل</translation>
    </message>
    <message>
        <source>Only voided entries match “%@” on any date. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>لا يطابق «%@» في أي تاريخ إلا قيود ملغاة. تبقى ظاهرة مشطوبةً ولا تُحتسب في المجاميع أو الأرصدة.</translation>
    </message>
    <message numerus="yes">
        <source>No program on this computer opens email links. Write these %ld emails from the mail program you use; “Copy all” gives each address with its text:</source>
        <translation>
            <numerusform>لا يوجد على هذا الحاسوب برنامج يفتح روابط البريد. اكتب %ld رسالة من برنامج البريد الذي تستخدمه؛ «نسخ الكل» يعطي كل عنوان مع نصه:</numerusform>
            <numerusform>لا يوجد على هذا الحاسوب برنامج يفتح روابط البريد. اكتب هذه الرسالة من برنامج البريد الذي تستخدمه؛ «نسخ الكل» يعطي عنوانها مع نصها:</numerusform>
            <numerusform>لا يوجد على هذا الحاسوب برنامج يفتح روابط البريد. اكتب هاتين الرسالتين من برنامج البريد الذي تستخدمه؛ «نسخ الكل» يعطي كل عنوان مع نصه:</numerusform>
            <numerusform>لا يوجد على هذا الحاسوب برنامج يفتح روابط البريد. اكتب %ld رسائل من برنامج البريد الذي تستخدمه؛ «نسخ الكل» يعطي كل عنوان مع نصه:</numerusform>
            <numerusform>لا يوجد على هذا الحاسوب برنامج يفتح روابط البريد. اكتب %ld رسالةً من برنامج البريد الذي تستخدمه؛ «نسخ الكل» يعطي كل عنوان مع نصه:</numerusform>
            <numerusform>لا يوجد على هذا الحاسوب برنامج يفتح روابط البريد. اكتب %ld رسالة من برنامج البريد الذي تستخدمه؛ «نسخ الكل» يعطي كل عنوان مع نصه:</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or start books first</source>
        <translation>افتح دفاتر أو ابدأها أولًا</translation>
    </message>
    <message numerus="yes">
        <source>%1$ld voided entries match “%2$@”. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>يطابق «%2$@» %1$ld قيد ملغى. لا تُحتسب في الأرصدة وتبقى ظاهرة مشطوبةً في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>يطابق «%2$@» قيد واحد ملغى. لا يُحتسب في الأرصدة ويبقى ظاهرًا مشطوبًا في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>يطابق «%2$@» قيدان ملغيان. لا يُحتسبان في الأرصدة ويبقيان ظاهرين مشطوبين في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>يطابق «%2$@» %1$ld قيود ملغاة. لا تُحتسب في الأرصدة وتبقى ظاهرة مشطوبةً في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>يطابق «%2$@» %1$ld قيدًا ملغى. لا تُحتسب في الأرصدة وتبقى ظاهرة مشطوبةً في المعاملات (إظهار الملغاة).</numerusform>
            <numerusform>يطابق «%2$@» %1$ld قيد ملغى. لا تُحتسب في الأرصدة وتبقى ظاهرة مشطوبةً في المعاملات (إظهار الملغاة).</numerusform>
        </translation>
    </message>
    <message>
        <source>Liabilities + equity</source>
        <translation>الخصوم + حقوق الملكية</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) reached %@ without a return, so it settled the oldest refund due on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) وصل إلى %@ دون إقرار، فسوّى أقدم مبلغ مستحق ردّه على ذلك الحساب: %@ · %@.</translation>
    </message>
    <message>
        <source>It’s in History, refunded.</source>
        <translation>إنه في السجل، مُستردّ.</translation>
    </message>
    <message>
        <source>It’s part refunded now.</source>
        <translation>إنه مُستردّ جزئيًا الآن.</translation>
    </message>
    <message>
        <source>This refund reached %@ without a return, so Kelvo applied it to the oldest refund due on that account.</source>
        <translation>وصل هذا الاسترداد إلى %@ دون إقرار، لذا طبّقه Kelvo على أقدم مبلغ مستحق ردّه على ذلك الحساب.</translation>
    </message>
    <message>
        <source>Paid out as %@</source>
        <translation>دُفع بمبلغ %@</translation>
    </message>
    <message>
        <source>Received as %@</source>
        <translation>استُلم بمبلغ %@</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Exported “%@”</source>
        <translation>تم تصدير «%@»</translation>
    </message>
    <message>
        <source>A line’s discount must be a percentage up to 100% or an amount off the line to save.</source>
        <translation>يجب أن يكون خصم السطر نسبة مئوية حتى 100٪ أو مبلغًا يُخصم من السطر للحفظ.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change how they print, so only you can delete it, in Settings → Brands.</source>
        <translation>
            <numerusform>%2$@ مستخدمة في %1$ld مستند (فواتير أو عروض أسعار أو فواتير متكررة). حذفها سيغيّر طريقة طباعتها، لذا لا يمكن حذفها إلا بنفسك، من الإعدادات ← العلامات التجارية.</numerusform>
            <numerusform>%2$@ مستخدمة في مستند واحد (فاتورة أو عرض سعر أو فاتورة متكررة). حذفها سيغيّر طريقة طباعته، لذا لا يمكن حذفها إلا بنفسك، من الإعدادات ← العلامات التجارية.</numerusform>
            <numerusform>%2$@ مستخدمة في مستندين (فواتير أو عروض أسعار أو فواتير متكررة). حذفها سيغيّر طريقة طباعتهما، لذا لا يمكن حذفها إلا بنفسك، من الإعدادات ← العلامات التجارية.</numerusform>
            <numerusform>%2$@ مستخدمة في %1$ld مستندات (فواتير أو عروض أسعار أو فواتير متكررة). حذفها سيغيّر طريقة طباعتها، لذا لا يمكن حذفها إلا بنفسك، من الإعدادات ← العلامات التجارية.</numerusform>
            <numerusform>%2$@ مستخدمة في %1$ld مستندًا (فواتير أو عروض أسعار أو فواتير متكررة). حذفها سيغيّر طريقة طباعتها، لذا لا يمكن حذفها إلا بنفسك، من الإعدادات ← العلامات التجارية.</numerusform>
            <numerusform>%2$@ مستخدمة في %1$ld مستند (فواتير أو عروض أسعار أو فواتير متكررة). حذفها سيغيّر طريقة طباعتها، لذا لا يمكن حذفها إلا بنفسك، من الإعدادات ← العلامات التجارية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items and no operating cost this month.</source>
        <translation>
            <numerusform>%ld بند متكرر ولا توجد مصروفات تشغيلية هذا الشهر.</numerusform>
            <numerusform>بند متكرر واحد ولا توجد مصروفات تشغيلية هذا الشهر.</numerusform>
            <numerusform>بندان متكرران ولا توجد مصروفات تشغيلية هذا الشهر.</numerusform>
            <numerusform>%ld بنود متكررة ولا توجد مصروفات تشغيلية هذا الشهر.</numerusform>
            <numerusform>%ld بندًا متكررًا ولا توجد مصروفات تشغيلية هذا الشهر.</numerusform>
            <numerusform>%ld بند متكرر ولا توجد مصروفات تشغيلية هذا الشهر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items cover %@ of %@’s operating cost.</source>
        <translation>
            <numerusform>%ld بند متكرر تغطي %@ من المصروفات التشغيلية في %@.</numerusform>
            <numerusform>بند متكرر واحد يغطي %2$@ من المصروفات التشغيلية في %3$@.</numerusform>
            <numerusform>بندان متكرران يغطيان %2$@ من المصروفات التشغيلية في %3$@.</numerusform>
            <numerusform>%ld بنود متكررة تغطي %@ من المصروفات التشغيلية في %@.</numerusform>
            <numerusform>%ld بندًا متكررًا تغطي %@ من المصروفات التشغيلية في %@.</numerusform>
            <numerusform>%ld بند متكرر تغطي %@ من المصروفات التشغيلية في %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type %@</source>
        <translation>اكتب الرقم بالشكل %@</translation>
    </message>
    <message>
        <source>Type %@ or %@</source>
        <translation>اكتب %@ أو %@</translation>
    </message>
    <message>
        <source>since %@ [a month]</source>
        <translation>منذ %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries [transactions]</source>
        <translation>
            <numerusform>%2$ld من %1$ld معاملة</numerusform>
            <numerusform>%2$ld من معاملة واحدة</numerusform>
            <numerusform>%2$ld من معاملتين</numerusform>
            <numerusform>%2$ld من %1$ld معاملات</numerusform>
            <numerusform>%2$ld من %1$ld معاملةً</numerusform>
            <numerusform>%2$ld من %1$ld معاملة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries [transactions]</source>
        <translation>
            <numerusform>%ld معاملة</numerusform>
            <numerusform>معاملة واحدة</numerusform>
            <numerusform>معاملتان</numerusform>
            <numerusform>%ld معاملات</numerusform>
            <numerusform>%ld معاملةً</numerusform>
            <numerusform>%ld معاملة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries [transactions]</source>
        <translation>
            <numerusform>%ld معاملة ملغاة</numerusform>
            <numerusform>معاملة ملغاة واحدة</numerusform>
            <numerusform>معاملتان ملغاتان</numerusform>
            <numerusform>%ld معاملات ملغاة</numerusform>
            <numerusform>%ld معاملةً ملغاة</numerusform>
            <numerusform>%ld معاملة ملغاة</numerusform>
        </translation>
    </message>
    <message>
        <source>A later change to these records also changed %@. Undo that change first.</source>
        <translation>غيّر تغيير لاحق على هذه السجلات %@ أيضًا. تراجع عن ذلك التغيير أولًا.</translation>
    </message>
    <message>
        <source>After %@ of discounts</source>
        <translation>بعد خصومات بقيمة %@</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@” twice, so one of its values would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>غيّر برنامج آخر «%@» على القرص، وصار يذكر «%@» مرتين، فتضيع إحدى قيمتيه. تغييراتك محفوظة هنا: احفظها باسم آخر عبر «تصدير نسخة».</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@” twice.</source>
        <translation>غيّر برنامج آخر «%@»، وصار يذكر «%@» مرتين.</translation>
    </message>
    <message>
        <source>%@ owed [a tax amount]</source>
        <translation>%@ مستحقة الدفع</translation>
    </message>
    <message>
        <source>Credit [the total of a credit note]</source>
        <translation>المبلغ الدائن</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/YYYY</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/YYYY</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Already in your books as a draft · %@</source>
        <translation>موجودة في دفاترك بالفعل كمسودة · %@</translation>
    </message>
    <message>
        <source>%@ is a quote, which never counts in the books, so there is nothing to void.</source>
        <translation>%@ عرض سعر لا يُقيَّد في الدفاتر أبدًا، لذا لا يوجد ما يُلغى.</translation>
    </message>
    <message>
        <source>%@. Set to Ask first, which counts as Off: a read can’t wait for your approval, so agents read nothing until you choose Allow.</source>
        <translation>%@. مضبوط على «اسأل أولًا»، وهذا يُعامَل كـ«إيقاف»: لا يمكن للقراءة أن تنتظر موافقتك، لذا لا يقرأ الوكلاء شيئًا حتى تختار «السماح».</translation>
    </message>
    <message>
        <source>Draft credit note</source>
        <translation>مسودة إشعار دائن</translation>
    </message>
    <message>
        <source>Draft vendor credit</source>
        <translation>مسودة إشعار دائن من مورّد</translation>
    </message>
    <message>
        <source>No longer in the books</source>
        <translation>لم يعد في الدفاتر</translation>
    </message>
    <message>
        <source>The draft isn’t issued. Delete it instead.</source>
        <translation>المسودة لم تصدر بعد. احذفها بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>a document no longer in the books</source>
        <translation>مستند لم يعد في الدفاتر</translation>
    </message>
    <message>
        <source>an entry no longer in the books</source>
        <translation>قيد لم يعد في الدفاتر</translation>
    </message>
    <message>
        <source>bill from %@</source>
        <translation>فاتورة مورّد من %@</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>إشعار دائن</translation>
    </message>
    <message>
        <source>credit note for %@</source>
        <translation>إشعار دائن لـ %@</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>قيد</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>فاتورة</translation>
    </message>
    <message>
        <source>invoice for %@</source>
        <translation>فاتورة لـ %@</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>عرض سعر</translation>
    </message>
    <message>
        <source>quote for %@</source>
        <translation>عرض سعر لـ %@</translation>
    </message>
    <message>
        <source>vendor credit</source>
        <translation>إشعار دائن من مورّد</translation>
    </message>
    <message>
        <source>vendor credit from %@</source>
        <translation>إشعار دائن من المورّد %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows can’t be read as trades and are left out: rows %@.</source>
        <translation>
            <numerusform>%ld صف لا يُقرأ صفقةً ولذلك يُستبعد: الصفوف %@.</numerusform>
            <numerusform>صف واحد لا يُقرأ صفقةً ولذلك يُستبعد: الصف %2$@.</numerusform>
            <numerusform>صفان لا يُقرآن صفقتين ولذلك يُستبعدان: الصفان %2$@.</numerusform>
            <numerusform>%ld صفوف لا تُقرأ صفقاتٍ ولذلك تُستبعد: الصفوف %@.</numerusform>
            <numerusform>%ld صفًا لا تُقرأ صفقاتٍ ولذلك تُستبعد: الصفوف %@.</numerusform>
            <numerusform>%ld صف لا تُقرأ صفقاتٍ ولذلك تُستبعد: الصفوف %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@”, a key written in other letter case or with hidden marks, so its value would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>غيّر برنامج آخر «%@» على القرص، وصار يذكر «%@»، وهو مفتاح مكتوب بحالة أحرف مختلفة أو بعلامات مخفية، فتضيع قيمته. تغييراتك محفوظة هنا: احفظها باسم آخر عبر «تصدير نسخة».</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@”, a key written in other letter case or with hidden marks.</source>
        <translation>غيّر برنامج آخر «%@»، وصار يذكر «%@»، وهو مفتاح مكتوب بحالة أحرف مختلفة أو بعلامات مخفية.</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>اكتب عددًا صحيحًا</translation>
    </message>
</context>
</TS>
