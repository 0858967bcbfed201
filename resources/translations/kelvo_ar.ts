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
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 مطابَق في تسوية بنكية منتهية. أعد فتح تلك التسوية أولًا.</translation>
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
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>غيّر وكيل %1 أثناء تحريرك. احتُفظ بنسختك؛ وتغيير الوكيل موجود في سجل النشاط.</translation>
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
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>يجب أن يتساوى المدين (%1) والدائن (%2).</translation>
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
        <translation>تم التراجع عن “%1”</translation>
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
</context>
</TS>
