<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kelvo</name>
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
        <translation>تعذّر فتح “%@”</translation>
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
        <translation>تتبع الأرباع والسنوات سنتك المالية (تبدأ في %@) · الإعدادات › السنة المالية والإقفال</translation>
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
    <message>
        <source>%ld changes to approve</source>
        <translation>%ld تغييرات للموافقة</translation>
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
        <source>Review</source>
        <translation>مراجعة</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>حساب واحد</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>%ld حسابات</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>الأرصدة الافتتاحية · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>الأرصدة الافتتاحية</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>جهة اتصال واحدة</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>%ld جهات اتصال</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>رمز ضريبي واحد</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>%ld رموز ضريبية</translation>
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
        <translation>تم التراجع عن “%@”</translation>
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
        <translation>التدفق النقدي</translation>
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
        <translation>أرباح الاستثمار</translation>
    </message>
    <message>
        <source>Investments</source>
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
        <translation>الأرباح والخسائر</translation>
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
    <message>
        <source>1 exchange rate</source>
        <translation>سعر صرف واحد</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>%ld أسعار صرف</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>تعذّرت الموافقة على التغيير</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>تغيّرت الدفاتر منذ طُلب هذا؛ ارفضه واطلبه مرة أخرى.</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>تمت الموافقة على %ld تغييرات</translation>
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
        <translation>آخر 12 شهرًا</translation>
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
</context>
</TS>
